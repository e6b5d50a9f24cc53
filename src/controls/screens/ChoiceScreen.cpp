/*
 * Builds the picture, title, list and button of a choice screen from top to bottom, then calls the
 * subclass's commitData to fill them. The subclass does so through setTitleText, setEntries and
 * select, and a press on the button comes back to it as confirm. The selection is kept by the list
 * alone. The three setters use their controls without a null test, so they may run only once
 * initialize has made them.
 */
#include "controls/screens/ChoiceScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/ChoiceCheckRenderer.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::Device;

namespace {
// The margin around the picture and above the title; SIDE serves the title's sides, the bar and
// the list.
constexpr qreal EDGE = 32;
constexpr qreal SIDE = 16;
} // namespace

ChoiceScreen::ChoiceScreen(const platform::Texture& picture) : mPicture(picture) {}

void ChoiceScreen::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad());

    // The whole picture, within a quarter of the stage's height and its width less 64.
    mImageLoader = new platform::Image(mPicture);
    const QSizeF size = mPicture.size();
    // A picture without a size is left as it is, since the scale divides by both its sides.
    if (!size.isEmpty()) {
        // The smallest ratio wins, and 1.0 keeps a small picture from being enlarged. On a stage
        // of 360 by 640, a picture of 592 by 400 gets min(1, 296 / 592, 160 / 400) = 0.4 and shows
        // at about 237 by 160.
        const qreal scale = std::min({1.0, (Device::stageWidth() - 2 * EDGE) / size.width(),
                                      Device::stageHeight() / 4.0 / size.height()});
        mImageLoader->setSize(size.width() * scale, size.height() * scale);
    }
    mImageLoader->setLayoutData(AnchorLayoutDataBuilder(EDGE, NAN, NAN, NAN, 0).build());
    addChild(mImageLoader);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_CENTER);
    mTitle->setWordWrap(true);
    mTitle->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, SIDE, NAN, SIDE).topAnchorDisplayObject(mImageLoader).build());
    addChild(mTitle);

    // Made before the list, whose lower edge is anchored to it.
    mBottomGroup = new platform::LayoutGroup;
    mBottomGroup->setLayout(common::HorizontalLayoutBuilder()
                                .setPadding(SIDE)
                                .setHorizontalAlign(platform::HorizontalAlign::Center)
                                .build());
    mBottomGroup->setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::gray_light)));
    mBottomGroup->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    addChild(mBottomGroup);

    mButton =
        new platform::Button(common::LocaleManager::getTranslate(QStringLiteral("POPUP_PLACES_BUTTON")));
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mButton->setHeight(AppTheme::HEIGHT_BUTTON);
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { confirm(); });
    mBottomGroup->addChild(mButton);

    mContainer = new platform::List;
    mContainer->setLayout(common::VerticalLayoutBuilder()
                              .setGap(24)
                              .setPadding(SIDE)
                              .setHorizontalAlign(platform::HorizontalAlign::Center)
                              .setVariableItemDimensions(true)
                              .build());
    // The renderers get a fixed width: the stage less the list's padding on both sides.
    mContainer->setItemRendererFactory(
        [] { return new ChoiceCheckRenderer(Device::stageWidth() - 2 * SIDE); });
    mContainer->setSelectable(true);
    // A list laid out without a height makes a check for every entry at once. It starts as
    // high as the stage, the most it can be; its anchors then give it its height.
    mContainer->setHeight(Device::stageHeight());
    mContainer->setLayoutData(AnchorLayoutDataBuilder(SIDE, 0, 0, 0)
                                  .topAnchorDisplayObject(mTitle)
                                  .bottomAnchorDisplayObject(mBottomGroup)
                                  .build());
    addChild(mContainer);

    // Set first, so that a subclass's commitData can tell by isBuilt that the controls are there.
    _isBuilt = true;
    commitData();
}

// Asks the list for the renderer of each row and skips rows that have none. A place in the result
// is therefore not an entry's index: with only rows 5 to 9 in view, the first check belongs to row
// 5.
QList<platform::Check*> ChoiceScreen::checks() const
{
    QList<platform::Check*> found;
    if (!mContainer || !mContainer->dataProvider())
        return found;
    for (int row = 0; row < mContainer->dataProvider()->length(); ++row)
        if (auto* check = qobject_cast<platform::Check*>(mContainer->rendererAt(row)))
            found.append(check);
    return found;
}

// Gives -1 before the build too, so it can be asked at any time.
int ChoiceScreen::selectedIndex() const
{
    return mContainer ? mContainer->selectedIndex() : -1;
}

void ChoiceScreen::setTitleText(const QString& text)
{
    mTitle->setText(text);
}

// Puts a new collection in the list. A preselection has to come after it, since the new entries
// start with none selected.
void ChoiceScreen::setEntries(const QStringList& labels)
{
    QVariantList entries;
    entries.reserve(labels.size());
    for (const QString& label : labels)
        entries.append(label);
    mContainer->setDataProvider(std::make_shared<platform::ListCollection>(entries));
}

void ChoiceScreen::select(int index)
{
    mContainer->setSelectedIndex(index);
}

} // namespace app
