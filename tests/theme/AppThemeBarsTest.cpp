/*
 * Checks what AppTheme gives to labels, text fields, tab bars, headers, spinner lists, the stepper
 * and panel screens. A test builds a control, sets the data, platform or size it needs, and passes
 * it to styled(), mostly with a style name; then it reads back fonts, skins, sizes and shadows.
 * Pictures are compared through shown(), which is told the state to look up, and region(), which
 * takes a picture name. The colour table and the device platform are set through static calls, so
 * the tests that change them depend on the order of those calls and of building the theme or
 * control.
 */
#include "AppThemeStylesSupport.h"

#include "common/controls/Area.h"
#include "common/controls/ClStepper.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextArea.h"
#include "common/controls/extended/ExtTextInput.h"
#include "common/utils/Device.h"
#include "platform/engine/DropShadowEffect.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/PanelScreen.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/TabBar.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "theme/CustomBottomTab.h"

#include "support/HandClock.h"

#include <QLineEdit>

using app::AppTheme;
using platform::ControlState;
using platform::Label;
using platform::RippleKind;

namespace {

class AppThemeBarsTest : public testkit::ThemedStage
{
protected:
    // Fills the bar before styling it, so the tabs have data when the theme gets to them. Two
    // entries are the least that allow one selected and one unselected tab. The width is fixed
    // here but the height is not, so the height a test reads was not put in by the helper.
    platform::TabBar* tabBar(const QString& styleName)
    {
        auto* bar = new platform::TabBar;
        bar->setDataProvider({QVariantMap{{"label", "One"}}, QVariantMap{{"label", "Two"}}});
        bar->setWidth(360);
        return styled(bar, styleName);
    }
};

} // namespace

TEST_F(AppThemeBarsTest, LabelsTakeTheFontOfTheirExactName)
{
    const platform::TextFormat open =
        styled(new Label, AppTheme::STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED)->textFormat();
    EXPECT_EQ(open.color, 0x3b9e40u);
    EXPECT_EQ(open.size, 20);
    EXPECT_EQ(open.align, platform::HorizontalAlign::Center);
    // The opened and closed names lead to different colours, so the two constants cannot be
    // swapped unnoticed.
    EXPECT_EQ(styled(new Label, AppTheme::STYLE_LABEL_LARGE_MIDDLE_CENTER_CLOSED)->textFormat().color,
              0xcb3338u);

    // The spelling with "-opened" is no style name: the kit's default, Roboto 14 in its dark
    // UI colour, the table's gray; so for a label without a name.
    for (Label* label : {styled(new Label, "style-label-large-middle-center-opened"), styled(new Label)}) {
        // Comparing the whole format with the theme's own catches a difference in any compared
        // property; the two lines after it pin the actual numbers, which would otherwise be free
        // to change along with the theme.
        EXPECT_EQ(label->textFormat(), theme->textFormats().darkUI);
        EXPECT_EQ(label->textFormat().size, 14);
        EXPECT_EQ(label->textFormat().color, 0x8e8e93u);
    }

    // Both names are set before styled(), which is then called without a name, so the label
    // reaches the theme with exactly these two.
    auto* twoNames = new Label;
    twoNames->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    twoNames->addStyleName(AppTheme::STYLE_LABEL_CAPTION);
    EXPECT_EQ(styled(twoNames)->textFormat().family, "Roboto");
    EXPECT_NE(twoNames->textFormat().size, 16) << "a font is found only for a single name";
}

TEST_F(AppThemeBarsTest, LinksKeepTheirColoursOverAnUnderline)
{
    Label* caption = styled(new Label("Terms"), AppTheme::STYLE_LABEL_CAPTION_LINK);
    Label* primary = styled(new Label("More"), AppTheme::STYLE_LABEL_LARGE_LINK_PRIMARY);
    for (const auto& [label, color] : {std::pair{caption, 0x3498dbu}, {primary, 0xbd2e21u}}) {
        // The cast gives null for a skin that is not an Image, and the ASSERT ends the test before
        // the pointer is used.
        auto* underline = qobject_cast<platform::Image*>(label->backgroundSkin());
        ASSERT_TRUE(underline);
        EXPECT_EQ(underline->texture(), app::Assets::labelLinkTexture.texture());
        // The underline's tint and the text colour are held to the same value, so a link whose
        // line and letters differ fails here.
        EXPECT_EQ(underline->color(), color);
        EXPECT_EQ(label->textFormat().color, color);
        EXPECT_TRUE(label->textFormat().bold);
    }

    // The caption link stays blue whatever the table says.
    theme->dispose();
    QJsonObject colors = AppTheme::colors();
    // Inserting under an existing key replaces its value and leaves the other colours as they
    // were. The table takes the colour as text, while the label reports it as a number.
    colors.insert(app::ColorName::primary, "0x00ff00");
    AppTheme::setColors(colors);
    // The theme is rebuilt after the table has changed, and the labels below are new ones, so
    // neither carries over a colour from before.
    theme = std::make_unique<AppTheme>();
    EXPECT_EQ(styled(new Label, AppTheme::STYLE_LABEL_CAPTION_LINK)->textFormat().color, 0x3498dbu);
    EXPECT_EQ(styled(new Label, AppTheme::STYLE_LABEL_LARGE_LINK_PRIMARY)->textFormat().color, 0x00ff00u);
}

TEST_F(AppThemeBarsTest, TextFieldsFadeToTheirErrorSkins)
{
    auto* input = styled(new common::ExtTextInput);
    auto* area = styled(new common::ExtTextArea);
    EXPECT_EQ(shown(input->backgroundSkin(), ControlState::Up), region("text-input-up"));
    // The area does not have the focus here; shown() looks up the picture for the state it is
    // given, not for the current one.
    EXPECT_EQ(shown(area->backgroundSkin(), ControlState::Focused), region("text-area-focused"));
    input->setState(ControlState::Error);
    area->setState(ControlState::Error);
    // One validation pass after both state changes brings the skins up to date before they are
    // read.
    screen.validate();
    // The skin's own state is checked as well as its picture, because shown() with Error would
    // find the error picture even if the skin were still in Up.
    EXPECT_EQ(qobject_cast<platform::FadeSkin*>(input->backgroundSkin())->state(), ControlState::Error);
    EXPECT_EQ(shown(input->backgroundSkin(), ControlState::Error), region("text-input-error"));
    EXPECT_EQ(qobject_cast<platform::FadeSkin*>(area->backgroundSkin())->state(), ControlState::Error);
    EXPECT_EQ(shown(area->backgroundSkin(), ControlState::Error), region("text-area-error"));
    EXPECT_EQ(area->height(), 144);
    // QMarginsF takes left, top, right, bottom, so the area has 6 on the left and 2 on the other
    // sides.
    EXPECT_EQ(area->paddings(), QMarginsF(6, 2, 2, 2));
    EXPECT_EQ(input->paddings().left(), 2);
}

TEST_F(AppThemeBarsTest, EditorsOfTextInputsTakeTheFieldColoursAndThePhonePrefixOnlyTheFont)
{
    auto* field = new common::Input;
    // The phone flag and code are set before styling, so the main editor and the prefix go through
    // the theme together.
    field->setIsPhone(true);
    field->setPhoneCode("+372");
    styled(field);
    platform::NativeTextEditor* editor = field->inner()->textEditor();
    platform::NativeTextEditor* prefix = field->prefix();
    ASSERT_TRUE(editor && prefix);
    for (platform::NativeTextEditor* each : {editor, prefix}) {
        EXPECT_EQ(each->textFormat().family, "Roboto");
        EXPECT_EQ(each->textFormat().size, 16);
        EXPECT_EQ(each->minWidth(), 20);
    }
    // Enabled and disabled text colours sit in separate palette groups of the line edit, so one
    // palette shows both without disabling the field.
    const QPalette palette = editor->lineEdit()->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(0x161616));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), QColor(0x8e8e93));
    EXPECT_NE(prefix->textFormat().color, 0x161616u) << "the prefix gets no input colours";
}

TEST_F(AppThemeBarsTest, TabBarsCastTheirShadowsSidewaysAndNameTheirTabs)
{
    // The clock exists before the bars are made and is moved on after both are styled, ahead of
    // the checks.
    testkit::HandClock clock;
    platform::TabBar* top = tabBar(AppTheme::STYLE_TABBAR_TOP);
    platform::TabBar* bottom = tabBar(AppTheme::STYLE_TABBAR_BOTTOM);
    clock.advance(0.1);
    // Angles are in radians: 0 for the top bar, M_PI, or 180 degrees, for the bottom one. The rest
    // of the shadow must be the same for both.
    for (const auto& [bar, angle, tabName] :
         {std::tuple{top, 0.0, AppTheme::STYLE_TAB}, {bottom, M_PI, QStringLiteral("style-tab-bottom")}}) {
        EXPECT_EQ(bar->height(), 40);
        // Stops the test before the reference below is taken through a null effect.
        ASSERT_TRUE(bar->dropShadowEffect());
        const platform::DropShadow& shadow = bar->dropShadowEffect()->shadow();
        EXPECT_DOUBLE_EQ(shadow.angle, angle) << "0 casts it to the right, 180 degrees to the left";
        EXPECT_EQ(shadow.distance, 6);
        EXPECT_EQ(shadow.alpha, 0.8);
        EXPECT_EQ(shadow.color, 0x000000u);
        EXPECT_NE(bar->childByName("selectionBorder"), nullptr);
        ASSERT_EQ(bar->numTabs(), 2);
        // Comparing the complete list shows that the tab has this one name and no second one
        // beside it, which matters because a label with two names was seen to miss its font.
        EXPECT_EQ(bar->tabAt(1)->styleNames(), QStringList{tabName});
        EXPECT_EQ(rippleOf(bar->tabAt(1)), RippleKind::Tab);
    }
    // The bottom style changes the class of the tabs, not just their name and picture.
    EXPECT_TRUE(qobject_cast<app::CustomBottomTab*>(bottom->tabAt(0)));
    EXPECT_EQ(shown(bottom->tabAt(0)->defaultSkin(), ControlState::Up), region("tab-bottom-up"));
    EXPECT_EQ(shown(top->tabAt(0)->defaultSkin(), ControlState::Up), region("tab-up"));

    // Selecting the second tab must make its label bold and leave the first one plain, so the font
    // follows the selection in both directions.
    bottom->setSelectedIndex(1);
    screen.validate();
    const platform::TextFormat& selected = bottom->tabAt(1)->labelRenderer()->textFormat();
    EXPECT_EQ(selected.color, 0xbd2e21u) << "the top tabs' selected colour";
    EXPECT_TRUE(selected.bold);
    EXPECT_FALSE(bottom->tabAt(0)->labelRenderer()->textFormat().bold);
}

TEST_F(AppThemeBarsTest, AppBarsAreTallerOnIosAndCastAShadowWhenAsked)
{
    struct Row
    {
        const char* platform;
        qreal height;
        qreal top;
    };
    // The iOS bar is taller by exactly its top padding: 50 + 20 = 70. The room for the content
    // stays at 50 on both platforms.
    for (const Row& row : {Row{"and", 50, 0}, Row{"ios", 70, 20}}) {
        platform::DeviceInfo info;
        info.platformCode = row.platform;
        // The platform is set before the header is made and styled. The theme is not rebuilt
        // between the rows, so the height must follow the platform in force at styling, not the
        // one at the theme's creation.
        common::Device::setPlatform(info);
        auto* header = new platform::Header;
        header->setTitle("Menu");
        auto* back = new platform::Button;
        back->setStyleName(AppTheme::STYLE_BUTTON_APPBAR);
        header->setLeftItems({back});
        header->setWidth(360);
        styled(header, AppTheme::STYLE_APPBAR);
        EXPECT_EQ(header->height(), row.height) << row.platform;
        EXPECT_EQ(header->paddings().top(), row.top) << row.platform;
        // The button and the title must start at or below the padding, at 20 or more on iOS; a
        // taller bar with its content still at the top would fail.
        EXPECT_GE(back->y(), row.top) << row.platform;
        EXPECT_GE(header->titleRenderer()->y(), row.top) << row.platform;
        EXPECT_EQ(header->titleRenderer()->textFormat().size, 20);
        EXPECT_EQ(header->titleRenderer()->textFormat().align, platform::HorizontalAlign::Center);
        EXPECT_FALSE(header->dropShadowEffect());
        EXPECT_EQ(qobject_cast<platform::Image*>(header->backgroundSkin())->texture(),
                  region("background-header"));
    }
    // The platform set in the loop is static state and would otherwise still be iOS for the header
    // below.
    common::Device::reset();
    auto* shadowed = styled(new platform::Header, AppTheme::STYLE_APPBAR_SHADOWED);
    ASSERT_TRUE(shadowed->dropShadowEffect());
    EXPECT_EQ(shadowed->dropShadowEffect()->shadow().distance, 6);
    EXPECT_EQ(shadowed->dropShadowEffect()->shadow().angle, 0);
}

TEST_F(AppThemeBarsTest, TheHorizontalSpinnerListDoesNotScrollVerticallyAndNamesItsCells)
{
    auto* list = new platform::SpinnerList(Qt::Horizontal);
    list->setDataProvider(
        std::make_shared<platform::ListCollection>(QVariantList{"10:00", "10:30", "11:00"}));
    // Data and size are in place before styling, so that the list has room and entries to create
    // the cells looked up below.
    list->setSize(200, 50);
    styled(list, AppTheme::STYLE_SPINNERLIST_HORIZONTAL);
    EXPECT_EQ(list->verticalScrollPolicy(), platform::ScrollPolicy::Off);
    EXPECT_EQ(list->paddings(), QMarginsF(1, 1, 1, 1));
    ASSERT_TRUE(list->selectionOverlaySkin());
    const auto cells = descendants<platform::DefaultListItemRenderer>(list);
    // first() must not be called on an empty list, hence the ASSERT.
    ASSERT_FALSE(cells.isEmpty());
    platform::DefaultListItemRenderer* cell = cells.first();
    EXPECT_EQ(cell->styleNames(), QStringList{AppTheme::STYLE_RENDERER_SPINNERLIST_HORIZONTAL});
    // The cell fills the list between its paddings: 50 - 1 - 1 = 48.
    EXPECT_EQ(cell->defaultSkin()->size().height(), 48);
    EXPECT_EQ(shown(cell->defaultSkin(), ControlState::Up), region("quad"));
    EXPECT_EQ(cell->labelRenderer()->textFormat().color, 0x161616u);
}

TEST_F(AppThemeBarsTest, TheFormFieldsAndTheStepperTakeTheirSizesAndIcons)
{
    EXPECT_EQ(common::Area::HEIGHT, 144);
    EXPECT_EQ(common::Input::HEIGHT, 40);
    // The textures are asked for before any stepper has been made, so the theme must supply them
    // to the class and not to an instance.
    EXPECT_EQ(common::ClStepper::minusTexture(), region("minus"));
    EXPECT_EQ(common::ClStepper::plusTexture(), region("plus"));
    auto* stepper = styled(new common::ClStepper);
    EXPECT_EQ(stepper->leftButton()->iconTint(), 0xbd2e21u);
    EXPECT_EQ(stepper->amountLabel()->textFormat().size, 16);
}

TEST_F(AppThemeBarsTest, ScreensNameTheirAppBarsAndShowTheBackgroundBehindThem)
{
    // The picture is added first and so lies behind the panels, which cover the same 360 by 640.
    auto* background = screen.add(new platform::Image(app::Assets::backgroundTexture()));
    background->setSize(360, 640);
    // At y = 400 the point lies far below the 50 high header, so it samples the panel's content
    // area. The colour is taken before a panel exists, as the reference for both styles.
    const QPointF inside(180, 400);
    const QColor behind = screen.pixel(inside);

    for (const auto& [style, header] : {std::pair{AppTheme::STYLE_SCREEN, AppTheme::STYLE_APPBAR},
                                        {AppTheme::STYLE_SCREEN_SHADOW, AppTheme::STYLE_APPBAR_SHADOWED}}) {
        auto* panel = new platform::PanelScreen;
        panel->setTitle("Menu");
        panel->setSize(360, 640);
        styled(panel, style);
        ASSERT_TRUE(panel->header());
        EXPECT_EQ(panel->header()->styleNames(), QStringList{header});
        EXPECT_EQ(panel->header()->height(), 50);
        // Default QMarginsF are all zero.
        EXPECT_EQ(panel->paddings(), QMarginsF());
        EXPECT_EQ(panel->content()->verticalScrollPolicy(), platform::ScrollPolicy::Off);
        EXPECT_EQ(panel->content()->horizontalScrollPolicy(), platform::ScrollPolicy::Off);
        EXPECT_EQ(bool(panel->header()->dropShadowEffect()), header == AppTheme::STYLE_APPBAR_SHADOWED);
        EXPECT_EQ(screen.pixel(inside), behind) << qPrintable(style) << " has no background of its own";
        // Takes the panel away before the next one comes, so the second pixel is not read through
        // two screens.
        panel->removeFromParent(true);
    }
}
