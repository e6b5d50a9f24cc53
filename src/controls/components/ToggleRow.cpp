/*
 * Builds one toggle button per entry, in the same order, and leaves the selection itself to a
 * ToggleGroup. A CHANGE from the group repaints the icons and asks for a new layout; it is passed
 * on to the row's own listeners unless mQuiet marks the change as made by code. Drawing lets the
 * base class lay out first and then places the buttons by its own rule, with mArranging raised for
 * as long as that resizes them.
 */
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
        // A chosen label may take another font, and so another width.
        invalidate(Invalidation::Layout);
        if (!mQuiet)
            dispatchEventWith(platform::Event::CHANGE);
    });
}

void ToggleRow::setEntries(const QList<Entry>& entries)
{
    if (entries == mEntries)
        return;
    mEntries = entries;
    // Emptying and refilling the group can move its selection; the flag stays up until all the new
    // buttons are in, so listeners hear nothing of it.
    mQuiet = true;
    mGroup->removeAllItems();
    for (platform::ToggleButton* button : std::as_const(mButtons))
        removeChild(button, true);
    mButtons.clear();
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
        // Entries and buttons share an index, which is how a button finds out whether its entry
        // came with an icon to tint.
        if (mEntries[index].icon.isNull())
            continue;
        if (auto* icon = qobject_cast<platform::Image*>(mButtons[index]->defaultIcon()))
            icon->setColor(
                AppTheme::color(index == mGroup->selectedIndex() ? ColorName::primary : ColorName::gray));
    }
}

void ToggleRow::childResized(platform::DisplayObject* child)
{
    // Measuring and sizing the buttons resizes them: that must not lay the row out again.
    if (!mArranging)
        LayoutGroup::childResized(child);
}

void ToggleRow::draw()
{
    mArranging = true;
    LayoutGroup::draw();
    arrange();
    mArranging = false;
}

void ToggleRow::arrange()
{
    // With no buttons the shares below would divide by zero.
    if (mButtons.isEmpty()) {
        setHeight(0);
        return;
    }
    // A single icon is enough to make the whole row 72 high, so buttons with and without icons
    // keep one height.
    const bool withIcons = std::any_of(mEntries.cbegin(), mEntries.cend(),
                                       [](const Entry& entry) { return !entry.icon.isNull(); });
    const qreal height = withIcons ? ICON_HEIGHT : HEIGHT;
    // Each button takes what its label needs on one line and an equal share of the rest; when
    // the labels do not fit so, the buttons are equal and their labels wrap.
    const qreal gaps = GAP * (mButtons.size() - 1);
    QList<qreal> needs;
    qreal needed = gaps;
    for (platform::ToggleButton* button : std::as_const(mButtons)) {
        // The width set by the previous arrangement has to go first, or it would be measured
        // instead of what the label needs now.
        button->resetWidth();
        button->validate();
        needs.append(button->width());
        needed += button->width();
    }
    // In a row 320 wide, needs of 100 and 140 with one gap of 8 leave 72, so each button gains 36:
    // 136 and 176. Needs of 200 and 140 come to 348, the spare is negative, and both buttons get
    // 156.
    const qreal spare = (width() - needed) / mButtons.size();
    const qreal equal = (width() - gaps) / mButtons.size();
    qreal x = 0;
    for (int index = 0; index < mButtons.size(); ++index) {
        const qreal buttonWidth = spare >= 0 ? needs[index] + spare : equal;
        mButtons[index]->setSize(buttonWidth, height);
        mButtons[index]->setPos(x, 0);
        x += buttonWidth + GAP;
    }
    setHeight(height);
}

} // namespace app
