/*
 * Styles labels, app bars, screens, text fields, spinner lists, tab bars and list rows. Two
 * register methods tie style names, control classes and renderer slots to the set methods below,
 * which then run on a control when it is styled. Container styles pass style names on to their
 * parts: a screen names its header's style, a tab bar that of its tabs, a spinner list that of its
 * cells. Those names must therefore be registered for the class of the part. The stored functions
 * capture this theme, so they may run only while it lives.
 */
#include "theme/AppTheme.h"

#include "common/utils/Device.h"
#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/PanelScreen.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TextArea.h"
#include "platform/toolkit/TextInput.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "theme/CustomBottomTab.h"
#include "theme/CustomTab.h"
#include "theme/RendererStyleSlots.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"

#include <QtMath>

namespace app {

using platform::ControlState;
using platform::FadeSkin;
using platform::RippleKind;
using platform::Texture;

namespace {

// Negative, so that neighbouring tabs overlap by half a point.
constexpr qreal TAB_GAP = -0.5;
constexpr qreal SHADOW_ALPHA = 0.8;
// The styles give bar shadows no blur of their own: a light one.
constexpr qreal SHADOW_BLUR = 2;
constexpr qreal EDITOR_MIN_WIDTH = 20;
constexpr qreal APPBAR_TITLE_GAP = 8;
// The stretching centre starts 2 points in and is 6 wide and high, so the 2-point edge before it
// keeps its size.
const QRectF SPINNER_BACKGROUND_GRID(2, 2, 6, 6);
// The centre runs from 4 to 6 across and from 4 to 46 down; the parts outside it are not stretched
// in both directions.
const QRectF SPINNER_OVERLAY_GRID(4, 4, 2, 42);
constexpr qreal SPINNER_CELL_WIDTH = 40;

// Builds the background shared by text inputs and text areas: one picture at rest, others for
// focus and error. The skin is new on each call, so no two fields share one, and the caller has to
// hand it to a control.
FadeSkin* fieldSkin(const Texture& up, const Texture& focused, const Texture& error, const QRectF& grid,
                    const QSizeF& size)
{
    auto* skin = new FadeSkin(up);
    skin->setTextureForState(ControlState::Focused, focused);
    skin->setTextureForState(ControlState::Error, error);
    skin->setFadeOutEaseOut(true);
    skin->setScale9Grid(grid);
    skin->setSize(size.width(), size.height());
    return skin;
}

// The angle is in radians. Bars at the top pass 0 and the bottom tab bar passes pi, which throws
// the shadow the opposite way; distance, colour and strength are the same for all of them.
platform::DropShadow barShadow(qreal angle)
{
    platform::DropShadow shadow;
    shadow.distance = AppTheme::ELEVATION_APPBAR;
    shadow.angle = angle;
    shadow.color = 0x000000;
    shadow.alpha = SHADOW_ALPHA;
    shadow.blur = SHADOW_BLUR;
    return shadow;
}

} // namespace

// Gives label style names their functions. Names that need only a font share setLabelStyle(),
// which finds the font by the label's own name, so a new plain name needs an entry in this table
// and a font in getFontStyle(). The table holds pointers to the name constants, not copies of
// them.
void AppTheme::registerLabelStyles()
{
    // Plain labels: the font of their name and nothing else.
    static const QString* const plain[] = {&STYLE_INPUT_ERROR,
                                           &STYLE_INPUT_MARK,
                                           &STYLE_INPUT_PHONE_CODE,
                                           &STYLE_INPUT_PROMPT,
                                           &STYLE_INPUT_PROMPT_ERROR,
                                           &STYLE_INPUT_PROMPT_FOCUSED,
                                           &STYLE_LABEL_APPBAR,
                                           &STYLE_LABEL_APPBAR_PRICE,
                                           &STYLE_LABEL_APPBAR_AMOUNT,
                                           &STYLE_LABEL_BUSY_LOADER,
                                           &STYLE_LABEL_CAPTION,
                                           &STYLE_LABEL_CAPTION_GRAY,
                                           &STYLE_LABEL_DRAWER_HEADER,
                                           &STYLE_LABEL_DRAWER_TEXT,
                                           &STYLE_LABEL_DRAWER_TITLE,
                                           &STYLE_LABEL_LARGE_MIDDLE_CENTER_CLOSED,
                                           &STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED,
                                           &STYLE_LABEL_EXTRA_BOLD,
                                           &STYLE_LABEL_EXTRA_BOLD_LOYALTY,
                                           &STYLE_LABEL_LARGE,
                                           &STYLE_LABEL_LARGE_BOLD,
                                           &STYLE_LABEL_LARGE_GRAY,
                                           &STYLE_LABEL_LARGE_CENTER,
                                           &STYLE_LABEL_LARGE_CENTER_GRAY,
                                           &STYLE_LABEL_LARGE_CENTER_WHITE,
                                           &STYLE_LABEL_LARGE_PRIMARY,
                                           &STYLE_LABEL_FRAGMENT_TITLE,
                                           &STYLE_LABEL_FRAGMENT_TITLE_CENTER,
                                           &STYLE_LABEL_REGULAR,
                                           &STYLE_LABEL_REGULAR_BOLD,
                                           &STYLE_LABEL_REGULAR_CENTER,
                                           &STYLE_LABEL_REGULAR_GRAY,
                                           &STYLE_LABEL_REGULAR_GRAY_CENTER,
                                           &STYLE_LABEL_REGULAR_GRAY_DARK,
                                           &STYLE_LABEL_REGULAR_GRAY_MIDDLE,
                                           &STYLE_LABEL_REGULAR_MIDDLE,
                                           &STYLE_LABEL_REGULAR_MIDDLE_CENTER,
                                           &STYLE_LABEL_REGULAR_PRICE,
                                           &STYLE_LABEL_REGULAR_PRIMARY,
                                           &STYLE_LABEL_REGULAR_PRIMARY_BOLD,
                                           &STYLE_LABEL_REGULAR_WHITE,
                                           &STYLE_LABEL_REGULAR_WHITE_MIDDLE,
                                           &STYLE_LABEL_REGULAR_WHITE_MIDDLE_CENTER,
                                           &STYLE_LABEL_STEPPER,
                                           &STYLE_LABEL_TITLE,
                                           &STYLE_LABEL_TITLE_BOLD,
                                           &STYLE_LABEL_TITLE_BOLD_MIDDLE,
                                           &STYLE_LABEL_TITLE_CENTER,
                                           &STYLE_LABEL_TITLE_CENTER_GRAY,
                                           &STYLE_LABEL_TITLE_PRIMARY,
                                           &STYLE_LABEL_TITLE_PRIMARY_BOLD,
                                           &STYLE_LABEL_TITLE_WHITE_CENTER,
                                           &STYLE_LABEL_TOAST,
                                           &STYLE_TAB,
                                           &STYLE_TAB_SELECTED};
    // Registered for Label only. STYLE_TAB is also registered for ToggleButton in
    // registerBarAndFieldStyles(), and the two do not clash because each class has its own
    // provider.
    for (const QString* name : plain)
        registerStyle<platform::Label>(*name, &AppTheme::setLabelStyle);
    // Link and markup labels need more or less than a font, so they stay out of the table and have
    // functions of their own.
    registerStyle<platform::Label>(STYLE_LABEL_CAPTION_LINK, &AppTheme::setLabelCaptionLinkStyles);
    registerStyle<platform::Label>(STYLE_LABEL_LARGE_LINK_PRIMARY, &AppTheme::setLabelLargeLinkPrimaryStyles);
    registerStyle<platform::Label>(STYLE_LABEL_HTML, &AppTheme::setLabelHtmlStyles);
}

// Registers the remaining controls in three ways: a default function for a whole class, a function
// for one style name of a class, and a default function for a renderer slot.
void AppTheme::registerBarAndFieldStyles()
{
    // Set as the class default, so a text input needs no style name of the app's to get this look.
    styleProvider<platform::TextInput>().setDefaultStyleFunction<platform::TextInput>(
        [this](platform::TextInput* input) { setTextInputStyles(input); });
    styleProvider<platform::TextArea>().setDefaultStyleFunction<platform::TextArea>(
        [this](platform::TextArea* area) { setTextAreaStyles(area); });
    // The name is the toolkit's own for the editor inside a text input, not one of the app's
    // names.
    registerStyle<platform::NativeTextEditor>(platform::TextInput::DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR,
                                              &AppTheme::setInputTextEditorStyles);
    registerStyle<platform::Header>(STYLE_APPBAR, &AppTheme::setAppbarStyles);
    registerStyle<platform::PanelScreen>(STYLE_SCREEN, &AppTheme::setScreenStyles);
    registerStyle<platform::PanelScreen>(STYLE_SCREEN_SHADOW, &AppTheme::setScreenShadowStyles);
    registerStyle<platform::Header>(STYLE_APPBAR_SHADOWED, &AppTheme::setAppbarShadowedStyles);
    registerStyle<platform::SpinnerList>(STYLE_SPINNERLIST_HORIZONTAL,
                                         &AppTheme::setSpinnerListHorizontalStyles);
    registerStyle<platform::DefaultListItemRenderer>(STYLE_RENDERER_SPINNERLIST_HORIZONTAL,
                                                     &AppTheme::setRendererSpinnerListHorizontalStyles);
    registerStyle<platform::TabBar>(STYLE_TABBAR_TOP, &AppTheme::setTabbarTopStyles);
    registerStyle<platform::TabBar>(STYLE_TABBAR_BOTTOM, &AppTheme::setTabbarBottomStyles);
    // These two names are the ones that setTabbarTopStyles() and setTabbarBottomStyles() give to
    // their tabs.
    registerStyle<platform::ToggleButton>(STYLE_TAB, &AppTheme::setTabTopStyles);
    registerStyle<platform::ToggleButton>(STYLE_TAB_BOTTOM, &AppTheme::setTabBottomStyles);

    // These renderers are found by a provider slot instead of a class given as a template
    // argument, so registerStyle() does not fit them. Their functions take a plain Control and can
    // use only what every control offers.
    const auto rendererDefault = [this](platform::StyleProviderSlot& slot,
                                        void (AppTheme::*function)(platform::Control*)) {
        registry().providerFor(slot).setDefaultStyleFunction(
            [this, function](platform::Control* renderer) { (this->*function)(renderer); });
    };
    // The first two slots get rows of button height with a ripple; the three after them get the
    // ripple alone and keep their own height.
    rendererDefault(RendererStyleSlots::grayQuietButtonRenderer(), &AppTheme::setRendererButtonRowStyles);
    rendererDefault(RendererStyleSlots::navigationDrawerRenderer(), &AppTheme::setRendererButtonRowStyles);
    rendererDefault(RendererStyleSlots::defaultDrawerRenderer(), &AppTheme::setRendererRippleStyles);
    rendererDefault(RendererStyleSlots::deliveryRenderer(), &AppTheme::setRendererRippleStyles);
    rendererDefault(RendererStyleSlots::mainAboutGalleryRenderer(), &AppTheme::setRendererRippleStyles);
}

void AppTheme::setAppbarStyles(platform::Header* header)
{
    // The bar takes the colour of its picture; on iOS it reaches under the status bar.
    const qreal height = HEIGHT_APPBAR + (common::Device::isIos() ? HEIGHT_IOS_STATUS_BAR : 0);
    // The height is 50 points, or 50 + 20 = 70 on iOS. The same value goes to the skin and to the
    // maximum height, so the bar cannot grow past its picture.
    platform::Image* background = createPlainSkin(textures().backgroundHeader, PLAIN_GRID);
    background->setSize(controlSize(), height);
    header->setBackgroundSkin(background);
    header->setGap(0);
    // Comes before the iOS top padding, which would otherwise be overwritten by this zero. The 20
    // points keep the title clear of the status bar.
    header->setPadding(0);
    if (common::Device::isIos())
        header->setPaddingTop(HEIGHT_IOS_STATUS_BAR);
    header->setTitleGap(APPBAR_TITLE_GAP);
    header->setMaxHeight(height);
    header->setTitleAlign(platform::HorizontalAlign::Center);
    // A name without a font gives null, and the title then keeps the format it has.
    if (const platform::TextFormat* font = getFontStyle(STYLE_LABEL_APPBAR))
        header->setTitleFormat(*font);
}

void AppTheme::setAppbarShadowedStyles(platform::Header* header)
{
    // Starts from the plain bar, so a change to setAppbarStyles() shows in both kinds of bar.
    setAppbarStyles(header);
    header->setDropShadow(barShadow(0));
}

// No background: the theme's background picture behind the screens shows through.
void AppTheme::setPanelScreenStyles(platform::PanelScreen* screen, const QString& headerStyle)
{
    // The screen adds no space around its content, so any margin has to come from the content
    // itself.
    screen->setPadding(0);
    // Only the name is set here; the header gets its look from the function registered for Header
    // under that name.
    screen->setCustomHeaderStyleName(headerStyle);
    // With both directions off the screen itself never scrolls: longer content needs a scrolling
    // control of its own inside.
    screen->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    screen->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
}

void AppTheme::setScreenStyles(platform::PanelScreen* screen)
{
    // Differs from setScreenShadowStyles() only in the header's style name.
    setPanelScreenStyles(screen, STYLE_APPBAR);
}

void AppTheme::setScreenShadowStyles(platform::PanelScreen* screen)
{
    setPanelScreenStyles(screen, STYLE_APPBAR_SHADOWED);
}

// Sets up the list around its cells: background, selection overlay and the style name of the
// cells. The look of a cell is left to setRendererSpinnerListHorizontalStyles().
void AppTheme::setSpinnerListHorizontalStyles(platform::SpinnerList* list)
{
    // Turned off because this list moves sideways.
    list->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    list->setPadding(1);
    platform::Image* background = createPlainSkin(textures().spinnerBackground, SPINNER_BACKGROUND_GRID);
    // Only the width is set, so the height stays the one the skin was created with.
    background->setWidth(controlSize());
    list->setBackgroundSkin(background);
    list->setSelectionOverlaySkin(createPlainSkin(textures().spinnerSelectionOverlay, SPINNER_OVERLAY_GRID));
    // Must be the name registered for DefaultListItemRenderer, or the cells miss their size and
    // font.
    list->setCustomItemRendererStyleName(STYLE_RENDERER_SPINNERLIST_HORIZONTAL);
}

void AppTheme::setRendererSpinnerListHorizontalStyles(platform::DefaultListItemRenderer* cell)
{
    // Gives every cell the same size, 40 by 48 points, whatever text it holds.
    auto* skin = new FadeSkin(Assets::quadTexture);
    skin->setSize(SPINNER_CELL_WIDTH, HEIGHT_SPINNER_CELL);
    cell->setDefaultSkin(skin);
    if (const platform::TextFormat* font = getFontStyle(STYLE_LABEL_REGULAR))
        cell->setTextFormat(*font);
}

void AppTheme::setLabelStyle(platform::Label* label)
{
    // A label with no style name, or with several, has no font of its own here and keeps the
    // format it came with.
    if (const platform::TextFormat* font = ownFontStyle(label))
        label->setTextFormat(*font);
}

// Shared by both link styles: the font comes from the label's style name, and the given colour
// goes to the background picture, not to the text.
void AppTheme::setLinkStyles(platform::Label* label, QRgb color)
{
    setLabelStyle(label);
    platform::Image* background = Assets::labelLink();
    background->setColor(color);
    label->setBackgroundSkin(background);
}

void AppTheme::setLabelCaptionLinkStyles(platform::Label* label)
{
    // A constant is used in place of a table colour, so a downloaded theme does not change these
    // links.
    setLinkStyles(label, LINK_COLOR);
}

void AppTheme::setLabelLargeLinkPrimaryStyles(platform::Label* label)
{
    // The colour is read when the label is styled, so it is the one in the table at that moment;
    // the label does not follow a later change of the table.
    setLinkStyles(label, color(ColorName::primary));
}

// Registered although it does nothing, so that the name has a function of its own.
void AppTheme::setLabelHtmlStyles(platform::Label*)
{
    // The toolkit draws no markup: such a label shows its text as it stands, and no font is set.
}

void AppTheme::setTextInputStyles(platform::TextInput* input)
{
    // The skin starts at 16 by 39 points. With sgInput, the 2 points at the left and top edges
    // keep their thickness when the field grows.
    input->setBackgroundSkin(fieldSkin(textures().textInputUp, textures().textInputFocused,
                                       Assets::textInputErrorTexture, sgInput, QSizeF(16, 39)));
    // Matches the 2-point edge of the skin, so the text starts beside the frame and not on it.
    input->setPaddingLeft(2);
    input->setPaddingRight(2);
    if (const platform::TextFormat* font = getFontStyle(STYLE_INPUT))
        input->setTextFormat(*font);
}

void AppTheme::setTextAreaStyles(platform::TextArea* area)
{
    // A factory, not a finished bar: each call makes a new one. It captures the theme, which must
    // still be alive when the area asks for its bar.
    area->setVerticalScrollBarFactory([this] { return createSimpleScrollBar(); });
    area->setBackgroundSkin(fieldSkin(Assets::textAreaUpTexture, Assets::textAreaFocusedTexture,
                                      Assets::textAreaErrorTexture, sgArea, QSizeF(100, HEIGHT_AREA)));
    // The order is left, top, right, bottom: 6 points on the left and 2 on the other sides.
    area->setPaddings(QMarginsF(6, 2, 2, 2));
    // The same 144 points as the skin above; change both together.
    area->setHeight(HEIGHT_AREA);
    if (const platform::TextFormat* font = getFontStyle(STYLE_INPUT))
        area->setTextFormat(*font);
}

// Styles the editor of a text input and any other editor with the same style name. Family, size
// and minimum width are set for all of them, colours only for those that sit in a TextInput.
void AppTheme::setInputTextEditorStyles(platform::NativeTextEditor* editor)
{
    // Works on a copy of the current format, so fields not touched here, such as the colour of an
    // editor outside a text input, keep their values. The copy takes effect only when it is set
    // back at the end.
    platform::TextFormat format = editor->textFormat();
    format.family = fMain;
    format.size = fsTitle;
    editor->setMinWidth(EDITOR_MIN_WIDTH);
    // The phone prefix of Input carries the same name: it takes the font, not the colours.
    if (qobject_cast<platform::TextInput*>(editor->parentObject())) {
        // The cast gives null for another kind of parent or for none, so this part is then
        // skipped.
        format.color = color(ColorName::input_font);
        editor->setDisabledTextColor(color(ColorName::gray));
    }
    editor->setTextFormat(format);
}

// Sets the size, shadow and tabs of a top bar. The look of each tab comes from setTabTopStyles(),
// reached through the style name given to the tabs.
void AppTheme::setTabbarTopStyles(platform::TabBar* bar)
{
    bar->setDistributeTabSizes(true);
    bar->setGap(TAB_GAP);
    bar->setHeight(HEIGHT_TABBAR);
    bar->setDropShadow(barShadow(0));
    // Returns a new tab on every call, since a bar needs a separate one for each entry.
    bar->setTabFactory([] { return new CustomTab; });
    bar->setCustomTabStyleName(STYLE_TAB);
    // The manager is shared by all bars and is cleared in dispose(), before the base theme goes.
    TabBarSelectionAnimationManager::add(bar);
}

void AppTheme::setTabbarBottomStyles(platform::TabBar* bar)
{
    bar->setDistributeTabSizes(true);
    bar->setGap(TAB_GAP);
    bar->setHeight(HEIGHT_TABBAR);
    // Half a turn from the angle of a top bar, so the shadow falls towards the content above and
    // not off the lower edge.
    bar->setDropShadow(barShadow(M_PI));
    bar->setTabFactory([] { return new CustomBottomTab; });
    // Must be the bottom name: STYLE_TAB would give these tabs the picture of the top ones.
    bar->setCustomTabStyleName(STYLE_TAB_BOTTOM);
    TabBarSelectionAnimationManager::add(bar);
}

// Common part of top and bottom tabs, which differ only in the resting picture passed in.
void AppTheme::setTabStyles(platform::ToggleButton* tab, const Texture& up)
{
    auto* skin = new FadeSkin(up);
    skin->setScale9Grid(sgTab);
    // The starting width is that of the picture; setDistributeTabSizes(true) on the bar then
    // settles the real width of each tab.
    skin->setSize(up.width(), HEIGHT_APPBAR);
    tab->setDefaultSkin(skin);
    // Bottom tabs take the labels of top tabs; only their icons have colours of their own.
    if (const platform::TextFormat* font = getFontStyle(STYLE_TAB))
        tab->setTextFormat(*font);
    // A second format for the selected tab, so selection changes the label without styling the tab
    // again.
    if (const platform::TextFormat* font = getFontStyle(STYLE_TAB_SELECTED))
        tab->setSelectedTextFormat(*font);
    addRipple(tab, RippleKind::Tab);
}

void AppTheme::setTabTopStyles(platform::ToggleButton* tab)
{
    setTabStyles(tab, textures().tabUp);
}

void AppTheme::setTabBottomStyles(platform::ToggleButton* tab)
{
    // This picture comes from Assets, while the top tab's comes from the kit's textures, so Assets
    // must be filled before a bottom tab is styled.
    setTabStyles(tab, Assets::tabBottomUpTexture);
}

void AppTheme::setRendererRippleStyles(platform::Control* renderer)
{
    // Adds only the touch effect and leaves size, skin and font to the renderer.
    addRipple(renderer, RippleKind::ListItem);
}

void AppTheme::setRendererButtonRowStyles(platform::Control* renderer)
{
    // Fixes the row at 40 points, the height of a quiet button, and then adds the same ripple as
    // for other list items.
    renderer->setHeight(HEIGHT_BUTTON_QUIET);
    addRipple(renderer, RippleKind::ListItem);
}

} // namespace app
