/*
 * Gives the app's dialogs their common opening, card and standard parts. A derived constructor
 * sets its width and calls openDialog(); its initialize() calls buildCard() first and then adds
 * parts from the top down, passing each one as the anchor of the next. The helpers add what they
 * make to the dialog and return it for the caller to fill.
 */
#include "controls/popups/DialogPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/Analytics.h"

namespace app {

DialogPopup::DialogPopup(const QString& screenId) : BasePopup(screenId) {}

void DialogPopup::openDialog(const QJsonObject& item)
{
    open(true, true, platform::Quad::veil);
    QJsonObject change{{"screen", screenId()}};
    // An empty item leaves the key out of the event instead of sending an empty object.
    if (!item.isEmpty())
        change.insert("item", item);
    Analytics::addEvent(Analytics::event_screen_change, change);
}

void DialogPopup::buildCard()
{
    // The anchors that the add functions attach as layout data are meant for this layout, so it is
    // set before any part is added.
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad());
    setDropShadow(platform::DropShadow{});
}

platform::Label* DialogPopup::addTitle(const QString& styleName, std::shared_ptr<platform::LayoutData> place)
{
    auto* title = new platform::Label;
    title->setStyleName(styleName);
    title->setWordWrap(true);
    title->setLayoutData(std::move(place));
    addChild(title);
    return title;
}

platform::Button* DialogPopup::addCloseButton()
{
    auto* close = new platform::Button;
    auto* cross = new platform::Image(Assets::closeTexture);
    cross->setColor(AppTheme::color(ColorName::black));
    close->setDefaultIcon(cross);
    close->setStyleName(AppTheme::STYLE_BUTTON_QUIET);
    close->setLayoutData(common::AnchorLayoutDataBuilder(CLOSE_INSET, CLOSE_INSET).build());
    close->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { hide(); });
    addChild(close);
    return close;
}

// The row comes back without buttons or listener: the caller sets the data provider and handles
// TRIGGERED, reading the operation from the event's data.
platform::ButtonGroup* DialogPopup::addButtons(platform::DisplayObject* above, qreal gap)
{
    auto* buttons = new platform::ButtonGroup;
    buttons->setStyleName(AppTheme::STYLE_BUTTON_GROUP_ALERT);
    buttons->setLayoutData(
        common::AnchorLayoutDataBuilder(gap, 0, NAN, 0).topAnchorDisplayObject(above).build());
    addChild(buttons);
    return buttons;
}

} // namespace app
