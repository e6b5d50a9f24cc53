/*
 * Adds the named label, button and button-group styles of the pop-ups on top of TestTheme. The
 * TestTheme constructor runs first and sets up colours and atlas, and addPopupStyles() then
 * registers functions by style name. Two local helpers do the registering for labels and buttons,
 * and each starts from a kit text format that is copied and altered.
 */
#include "PopupTestTheme.h"

#include "common/controls/ClBusyLoader.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/ButtonGroup.h"

namespace testkit {

using namespace platform;
using common::AlertPopup;

PopupTestTheme::PopupTestTheme()
{
    addPopupStyles();
}

void PopupTestTheme::addPopupStyles()
{
    // The format is captured by value: it is a local of addPopupStyles(), while the function stays
    // with the style provider after that method has returned.
    auto label = [this](const QString& name, TextFormat format) {
        styleProvider<Label>().setFunctionForStyleName<Label>(
            name, [format](Label* l) { l->setTextFormat(format); });
    };
    TextFormat title = textFormats().darkUI;
    title.size = 18;
    title.bold = true;
    title.color = colors().extraDarkUI;
    label(AlertPopup::STYLE_LABEL_TITLE_BOLD, title);
    TextFormat regular = textFormats().darkUI;
    regular.color = colors().extraDarkUI;
    label(AlertPopup::STYLE_LABEL_REGULAR, regular);
    TextFormat toast = textFormats().lightUI;
    toast.color = 0xffffff;
    label(common::Toast::STYLE_LABEL_TOAST, toast);
    TextFormat busy = textFormats().darkUI;
    busy.color = 0x000000;
    label(common::ClBusyLoader::STYLE_LABEL_BUSY_LOADER, busy);

    styleProvider<ButtonGroup>().setFunctionForStyleName<ButtonGroup>(
        AlertPopup::STYLE_BUTTON_GROUP_ALERT, [](ButtonGroup* group) {
            group->setDirection(Qt::Horizontal);
            group->setHorizontalAlign(HorizontalAlign::Right);
            group->setVerticalAlign(VerticalAlign::Justify);
            group->setPaddings(QMarginsF(16, 8, 16, 8));
            // The group hands style names to its buttons, so both names need a matching
            // registration below. With three buttons, the first two are gray and the third is
            // primary.
            group->setCustomButtonStyleName(STYLE_BUTTON_ALERT_GRAY);
            group->setCustomLastButtonStyleName(AlertPopup::STYLE_BUTTON_ALERT_PRIMARY);
        });
    auto button = [this](const QString& name, TextFormat format) {
        styleProvider<Button>().setFunctionForStyleName<Button>(name, [this, format](Button* b) {
            auto* skin = new FadeSkin;
            skin->setTextureForState(ControlState::Down, textures().buttonPrimaryQuietDown);
            // Cuts a 10 x 10 point texture into corners of 4 points and a middle of 2 x 2 that
            // stretches (4 + 2 + 4 = 10).
            skin->setScale9Grid(QRectF(4, 4, 2, 2));
            b->setDefaultSkin(skin);
            b->setTextFormat(format);
            b->setPaddings(QMarginsF(8, 10, 8, 10));
        });
    };
    TextFormat gray = textFormats().darkUI;
    gray.bold = true;
    button(STYLE_BUTTON_ALERT_GRAY, gray);
    TextFormat primary = textFormats().primary;
    primary.bold = true;
    button(AlertPopup::STYLE_BUTTON_ALERT_PRIMARY, primary);
}

} // namespace testkit
