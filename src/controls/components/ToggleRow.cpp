#include "controls/components/ToggleRow.h"

#include "platform/engine/Image.h"
#include "platform/toolkit/ToggleButton.h"
#include "platform/toolkit/ToggleGroup.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"

namespace app {

ToggleRow::ToggleRow() : mGroup(new platform::ToggleGroup(this))
{
    mGroup->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) {
        paintIcons();
        if (!mQuiet)
            dispatchEventWith(platform::Event::CHANGE);
    });
}

void ToggleRow::setEntries(const QList<Entry>& entries)
{
    mQuiet = true;
    mGroup->removeAllItems();
    for (platform::ToggleButton* button : std::as_const(mButtons))
        removeChild(button, true);
    mButtons.clear();
    mIcons.clear();
    for (const Entry& entry : entries) {
        auto* button = new platform::ToggleButton;
        button->setStyleName(AppTheme::STYLE_BUTTON_TOGGLE);
        button->setLabel(entry.label);
        if (!entry.icon.isNull()) {
            auto* icon = new platform::Image(entry.icon);
            icon->setSize(ICON, ICON);
            button->setDefaultIcon(icon);
            button->setIconPosition(platform::Button::IconPosition::Top);
        }
        addChild(button);
        mButtons.append(button);
        mIcons.append(entry.icon);
        mGroup->addItem(button);
    }
    mQuiet = false;
    paintIcons();
    invalidate(Invalidation::Layout);
}

int ToggleRow::selectedIndex() const
{
    return mGroup->selectedIndex();
}

void ToggleRow::setSelectedIndex(int index)
{
    mQuiet = true;
    mGroup->setSelectedIndex(index);
    mQuiet = false;
    paintIcons();
}

void ToggleRow::paintIcons()
{
    for (int index = 0; index < mButtons.size(); ++index) {
        if (mIcons[index].isNull())
            continue;
        if (auto* icon = qobject_cast<platform::Image*>(mButtons[index]->defaultIcon()))
            icon->setColor(
                AppTheme::color(index == mGroup->selectedIndex() ? ColorName::primary : ColorName::gray));
    }
}

void ToggleRow::draw()
{
    LayoutGroup::draw();
    if (mButtons.isEmpty()) {
        setHeight(0);
        return;
    }
    const bool withIcons =
        std::any_of(mIcons.cbegin(), mIcons.cend(), [](const platform::Texture& t) { return !t.isNull(); });
    const qreal height = withIcons ? ICON_HEIGHT : HEIGHT;
    const qreal each = (width() - GAP * (mButtons.size() - 1)) / mButtons.size();
    for (int index = 0; index < mButtons.size(); ++index) {
        mButtons[index]->setSize(each, height);
        mButtons[index]->setPos(index * (each + GAP), 0);
    }
    setHeight(height);
}

} // namespace app
