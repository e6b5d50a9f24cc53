/*
 * Checks the looks AppTheme gives to buttons, toggles, checks, button groups and row renderers,
 * and that a style is found by class as well as by name. Most tests pass a control to styled() and
 * compare its skins, fonts, paddings and ripple kind with expected values. State changes are
 * followed by screen.validate() before the label is read again. Tests with fades or pop-ups make a
 * HandClock first and advance it before they look at pixels or layout.
 */
#include "AppThemeStylesSupport.h"

#include "common/controls/popups/AlertPopup.h"
#include "controls/renderers/GrayQuietButtonRenderer.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "theme/Assets.h"
#include "theme/RendererStyleSlots.h"

#include "support/HandClock.h"
#include "support/TouchInput.h"

using app::AppTheme;
using platform::Button;
using platform::ControlState;
using platform::RippleKind;

namespace {

class AppThemeButtonsTest : public testkit::ThemedStage
{
protected:
    // The icon and its side are set before styling, because the paddings the accent style chooses
    // depend on them. The caller gets the styled button back.
    Button* buttonWithIcon(const QString& styleName, Button::IconPosition position)
    {
        auto* button = new Button(QStringLiteral("Add"));
        button->setDefaultIcon(new platform::Image(app::Assets::plusTexture));
        button->setIconPosition(position);
        return styled(button, styleName);
    }
};

// A stand-in for the receiving-type card, which has a slot of its own.
class DeliveryCard : public platform::Control
{
public:
    // Hands out the theme's delivery slot by reference, so a style registered there reaches this
    // class without a style name.
    static platform::StyleProviderSlot& globalStyleProvider()
    {
        return app::RendererStyleSlots::deliveryRenderer();
    }

protected:
    // The lookup made through an instance leads to the same slot as the static function above.
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
};

} // namespace

TEST_F(AppThemeButtonsTest, FilledButtonsPaddingsAndWidths)
{
    const QMarginsF accent =
        buttonWithIcon(AppTheme::STYLE_BUTTON_ACCENT, Button::IconPosition::Left)->paddings();
    // The side with the icon gets the smaller padding: 10 and 16 with the icon on the left, 16 and
    // 10 with it on the right. The primary style keeps 16 on both sides.
    EXPECT_EQ(accent.left(), 10);
    EXPECT_EQ(accent.right(), 16);
    const QMarginsF right =
        buttonWithIcon(AppTheme::STYLE_BUTTON_ACCENT, Button::IconPosition::Right)->paddings();
    EXPECT_EQ(right.left(), 16);
    EXPECT_EQ(right.right(), 10);
    Button* primary = buttonWithIcon(AppTheme::STYLE_BUTTON_PRIMARY, Button::IconPosition::Left);
    EXPECT_EQ(primary->paddings().left(), 16);
    EXPECT_EQ(primary->paddings().right(), 16);

    EXPECT_EQ(primary->minWidth(), 0) << "a primary button has no minimum width of its own";
    // This button has neither label nor icon, so nothing but the minimum width can be relied on to
    // make it 40 wide.
    Button* accentButton = styled(new Button, AppTheme::STYLE_BUTTON_ACCENT);
    EXPECT_EQ(accentButton->minWidth(), 40);
    EXPECT_GE(accentButton->width(), 40);
    EXPECT_EQ(accentButton->height(), 40);
    // The Down picture is looked up by state; the button is not pressed.
    EXPECT_EQ(shown(primary->defaultSkin(), ControlState::Down), region("button-primary-down"));
    EXPECT_EQ(primary->labelRenderer()->textFormat().color, 0xffffffu);
    EXPECT_EQ(rippleOf(primary), RippleKind::Button);
}

TEST_F(AppThemeButtonsTest, TheCallToActionButtonIsSmallerThanItsPicture)
{
    auto* button = new Button;
    // An icon without a label, which is how this round trip of size, scale and tint is meant to be
    // read: the style must not create a label renderer.
    button->setDefaultIcon(new platform::Image(app::Assets::plusTexture));
    styled(button, AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY);
    EXPECT_EQ(button->size(), QSizeF(40, 40));
    EXPECT_EQ(button->defaultSkin()->size(), QSizeF(40, 40));
    // The picture is 50 by 50 but the skin 40 by 40, so the skin must be given its size
    // explicitly; taking it from the texture would make the button 10 too large each way.
    EXPECT_EQ(region("button-call-to-action-primary-up").size(), QSizeF(50, 50));
    EXPECT_FALSE(button->hasLabelTextRenderer());
    EXPECT_EQ(button->iconScale(), 0.75);
    EXPECT_EQ(button->iconTint(), 0xffffffu);
    EXPECT_EQ(rippleOf(button), RippleKind::ActionButton);
}

TEST_F(AppThemeButtonsTest, AppBarButtonsTintTheirIconsButTheCartKeepsItsColours)
{
    Button* back = styled(new Button, AppTheme::STYLE_BUTTON_APPBAR);
    Button* cart = styled(new Button, AppTheme::STYLE_BUTTON_APPBAR_CART);
    for (Button* button : {back, cart}) {
        EXPECT_EQ(button->size(), QSizeF(40, 48));
        // A null texture means that the skin has no picture for Up, while the same skin does have
        // one for Down.
        EXPECT_TRUE(shown(button->defaultSkin(), ControlState::Up).isNull()) << "nothing until pressed";
        EXPECT_EQ(shown(button->defaultSkin(), ControlState::Down), region("button-header-quiet-down"));
        EXPECT_EQ(rippleOf(button), RippleKind::HeaderIcon);
    }
    EXPECT_EQ(back->iconTint(), 0x161616u);
    // An unset tint reads as false, which leaves the icon in its own colours; the back button has
    // a tint set.
    EXPECT_FALSE(cart->iconTint());
}

TEST_F(AppThemeButtonsTest, AQuietButtonShowsNoBackgroundUntilPressed)
{
    testkit::HandClock clock;
    // A white area behind the button makes its transparency visible: white at the sampled point
    // means nothing was drawn over it.
    auto* backdrop = screen.add(app::Assets::getQuad());
    backdrop->setSize(360, 200);
    auto* button = new Button(QStringLiteral("Later"));
    button->setPos(20, 20);
    styled(button, AppTheme::STYLE_BUTTON_GRAY_QUIET);
    // The width is set after styling, so the button spans x from 20 to 140 whatever its label
    // needs.
    button->setWidth(120);
    // The point is 10 right of and 20 below the button's corner, so it serves both as the touch
    // position and as a sample of the background near the left edge.
    const QPointF inside(30, 40);
    EXPECT_EQ(screen.pixel(inside), QColor(Qt::white));

    testkit::press(screen.stage(), inside);
    // The skin fades, so the pixel is read after time has been moved on; straight after the press
    // it could still be white.
    clock.advance(0.6);
    EXPECT_NE(screen.pixel(inside), QColor(Qt::white)) << "the pressed picture has faded in";
    EXPECT_EQ(button->labelRenderer()->textFormat().color, 0x8e8e93u);
    EXPECT_EQ(button->iconTint(), 0xbd2e21u);
    EXPECT_EQ(rippleOf(button), RippleKind::ListItem);
    // Ends the touch, so that the press does not outlast the test.
    testkit::release(screen.stage(), inside);
}

TEST_F(AppThemeButtonsTest, OnlyTheLoyaltyAddButtonChangesItsLabelWhenDisabled)
{
    Button* add = styled(new Button(QStringLiteral("QR")), AppTheme::STYLE_BUTTON_LOYALTY_ADD);
    Button* primary = styled(new Button(QStringLiteral("Go")), AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
    EXPECT_EQ(add->labelRenderer()->textFormat().color, 0x161616u);
    // Both buttons are disabled before the one validation, so the difference in their colours
    // comes from their styles alone.
    add->setEnabled(false);
    primary->setEnabled(false);
    screen.validate();
    EXPECT_EQ(add->labelRenderer()->textFormat().color, 0xdd4e4eu) << "the kit's disabled primary";
    EXPECT_EQ(primary->labelRenderer()->textFormat().color, 0xbd2e21u) << "keeps its font";
    EXPECT_EQ(add->iconPosition(), Button::IconPosition::Top);
}

TEST_F(AppThemeButtonsTest, ToggleButtonsShowTheirChoice)
{
    auto* toggle = styled(new platform::ToggleButton(QStringLiteral("Cash")), AppTheme::STYLE_BUTTON_TOGGLE);
    // The state is taken from the toggle itself, so this line also shows that setSelected() below
    // moves it to a state with another picture.
    EXPECT_EQ(shown(toggle->defaultSkin(), toggle->currentState()), region("button_toggle"));
    EXPECT_EQ(toggle->labelRenderer()->textFormat().color, 0x8e8e93u);
    toggle->setSelected(true);
    screen.validate();
    EXPECT_EQ(shown(toggle->defaultSkin(), toggle->currentState()), region("button_toggle_down"));
    EXPECT_EQ(toggle->labelRenderer()->textFormat().color, 0xbd2e21u);
    // Disabled wins over selected: the picture is the one of an unselected toggle.
    EXPECT_EQ(shown(toggle->defaultSkin(), ControlState::DisabledAndSelected), region("button_toggle"));
}

TEST_F(AppThemeButtonsTest, DialogButtonGroupsEndWithThePrimaryButton)
{
    for (int count : {1, 2, 3}) {
        auto* group = new platform::ButtonGroup;
        QVariantList entries;
        for (int i = 0; i < count; ++i)
            entries << QVariantMap{{"label", QStringLiteral("B%1").arg(i)}};
        group->setDataProvider(entries);
        styled(group, AppTheme::STYLE_BUTTON_GROUP_ALERT);
        ASSERT_EQ(group->numButtons(), count);
        for (int i = 0; i < count; ++i) {
            Button* button = group->buttonAt(i);
            // A single button is not treated as the last one. With 1 button #0 is gray; with 2, #0
            // is gray and #1 primary; with 3, #0 and #1 are gray and #2 is primary.
            const bool last = count > 1 && i == count - 1;
            EXPECT_EQ(button->styleNames(), QStringList{last ? AppTheme::STYLE_BUTTON_ALERT_PRIMARY
                                                             : AppTheme::STYLE_BUTTON_ALERT_GRAY})
                << count << " buttons, #" << i;
            EXPECT_EQ(button->labelRenderer()->textFormat().color, last ? 0xbd2e21u : 0x8e8e93u);
        }
        // The group is removed before the next count is tried on the same screen.
        group->removeFromParent(true);
    }
}

TEST_F(AppThemeButtonsTest, AnAlertRowTooLongForTheDialogStandsAsAColumn)
{
    testkit::HandClock clock;
    const struct
    {
        // The first row has two short labels and must stay in one line; the second has three long
        // ones and must be stacked.
        QStringList labels;
        bool stacked;
    } rows[] = {
        {{"ОТМЕНА", "ПОВТОРИТЬ"}, false},
        {{"ОТМЕНИТЬ ЗАКАЗ", "ПОПРОБОВАТЬ ЕЩЕ РАЗ", "ОПЛАТИТЬ НАЛИЧНЫМИ"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.labels.join(", ").toStdString());
        QList<common::AlertPopup::Button> buttons;
        for (const QString& label : row.labels)
            buttons.append({label, QStringLiteral("DESTROY")});
        auto* alert = new common::AlertPopup(
            app::Assets::getQuad(), QStringLiteral("Оплата"), {},
            QStringLiteral("Повторите операцию или выберите другой тип оплаты"), buttons);
        // Lets the opening run on before positions are measured.
        clock.advance(0.4);
        const platform::ButtonGroup* group = nullptr;
        // Keeps the first button group found among the raw children; the ASSERT after the loop
        // covers an alert without one.
        for (platform::DisplayObject* child : alert->rawChildren())
            group = group ? group : qobject_cast<platform::ButtonGroup*>(child);
        ASSERT_NE(group, nullptr);
        // Collects the distinct top edges: buttons side by side share one top, so the set has one
        // entry, while a column gives several.
        QSet<qreal> tops;
        for (int i = 0; i < group->numButtons(); ++i) {
            const QRectF button = group->buttonAt(i)->bounds();
            EXPECT_GE(button.left(), 0) << "button " << i << " inside the dialog";
            // The right edge must leave 16 free inside the group, so a row that merely fits its
            // full width is still too long.
            EXPECT_LE(button.right(), group->width() - 16) << "button " << i;
            tops.insert(button.top());
        }
        EXPECT_EQ(tops.size() > 1, row.stacked);
        EXPECT_EQ(alert->height(), group->y() + group->height()) << "the buttons end the alert";
        if (row.stacked)
            screen.savePng("alert-three-buttons");
        // Hides the alert and gives it time to go before the next row opens another.
        alert->hide();
        clock.advance(0.4);
    }
}

TEST_F(AppThemeButtonsTest, ChecksByName)
{
    auto* plain = styled(new platform::Check(QStringLiteral("Agree")));
    auto* radio = styled(new platform::Check(QStringLiteral("Card")), AppTheme::STYLE_CHECK_AS_RADIO);
    auto* steps = styled(new platform::Check(QStringLiteral("Gift")), AppTheme::STYLE_CHECK_LOYALTY_STEPS);
    EXPECT_EQ(shown(plain->defaultIcon(), ControlState::Up), region("check-up-icon"));
    EXPECT_EQ(shown(plain->defaultIcon(), ControlState::UpAndSelected), region("check-selected-up-icon"));
    EXPECT_EQ(shown(radio->defaultIcon(), ControlState::Down), region("radio-down-icon"));
    EXPECT_EQ(shown(steps->defaultIcon(), ControlState::UpAndSelected), region("loyalty_steps_check_icon"));
    // The loyalty style has its own picture for the selected state and shows the radio's Up
    // picture when pressed unselected.
    EXPECT_EQ(shown(steps->defaultIcon(), ControlState::Down), region("radio-up-icon"));
    for (platform::Check* check : {plain, radio, steps}) {
        const platform::TextFormat& font = check->labelRenderer()->textFormat();
        EXPECT_EQ(font.size, 14);
        EXPECT_EQ(font.color, 0x161616u);
        // The touch area has a minimum of its own, the same for the three styles whatever their
        // icon.
        EXPECT_EQ(check->minTouchSize(), QSizeF(39, 39));
        EXPECT_EQ(rippleOf(check), RippleKind::Toggle);
    }
}

TEST_F(AppThemeButtonsTest, ANameIsRegisteredPerClass)
{
    // "style-tab" styles toggle buttons and labels; a plain button keeps the kit's look.
    Button* button = styled(new Button(QStringLiteral("Tab")), AppTheme::STYLE_TAB);
    EXPECT_EQ(shown(button->defaultSkin(), ControlState::Up), region("button-primary-up"));
    // The label's whole format must be the theme's default for buttons, which shows that nothing
    // was taken from the tab style.
    EXPECT_EQ(button->labelRenderer()->textFormat(), theme->textFormats().lightUI);
    EXPECT_EQ(rippleOf(button), RippleKind::Button);
}

TEST_F(AppThemeButtonsTest, DeliveryCardsRippleWithoutAName)
{
    auto* card = styled(new DeliveryCard);
    EXPECT_TRUE(card->styleNames().isEmpty());
    // With no name on the card, the ripple can only have come through the class's own style slot.
    EXPECT_EQ(rippleOf(card), RippleKind::ListItem);
}

TEST_F(AppThemeButtonsTest, GrayQuietRowsAreFortyHighAndRipple)
{
    // No name is passed here either, so the height and the ripple belong to the renderer's default
    // look.
    auto* row = styled(new app::GrayQuietButtonRenderer);
    EXPECT_EQ(row->height(), 40);
    EXPECT_EQ(rippleOf(row), RippleKind::ListItem);
}
