/*
 * Checks the screen history's wrapper around the navigator and the drawers: which transitions an
 * account's setting gives, and what changes when another screen becomes active. Each push moves
 * the event listener to the new screen, sets the drawer gesture and points the cart's static
 * callback at the screen if it is a base screen. The tests push screens of both sorts and count
 * the events and cart changes that arrive.
 */
#include "app/stack/ScreenStack.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "controls/screens/BaseScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "platform/toolkit/Drawers.h"
#include "support/OffscreenStage.h"
#include "support/TestScreen.h"
#include "utils/Analytics.h"
#include "values/Screens.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::ScreenStack;
using platform::ScreenTransition;

// A base screen that counts the cart changes it hears.
class CartCountingScreen : public app::BaseScreen
{
    Q_OBJECT
public:
    // Called through the cart's callback while this screen is the active one. The class is
    // declared in a source file, so its meta-object code has to be included at the end of that
    // file.
    void cart_eventHandler() override { ++cartChanges; }
    int cartChanges = 0;
};

class ScreenStackTest : public testing::Test
{
protected:
    // Members are set up in the order of their declaration, so the navigator and the drawers have
    // to stay declared above the stack that takes them.
    ScreenStackTest()
        : navigator(new common::ClStackScreenNavigator), drawers(new platform::Drawers),
          screens(navigator, drawers, [this](platform::Event&) { ++heard; })
    {
        navigator->addScreen(app::Screens::LOAD, testkit::TestScreen::factory(app::Screens::LOAD));
        navigator->addScreen(app::Screens::LANGUAGE, testkit::TestScreen::factory(app::Screens::LANGUAGE));
        navigator->addScreen(app::Screens::CART, [] { return new CartCountingScreen; });
        drawers->setContent(navigator);
        stage.add(drawers);
    }
    ~ScreenStackTest() override
    {
        // This runs before the members are destroyed, so the static cart lets go of its callback
        // while the screens still exist.
        app::Cart::reset();
        app::Place::reset();
        app::Analytics::reset();
    }

    static void transitionSetting(const QString& value)
    {
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}, {"jsonVersion", 2}}));
        // The setting is text inside the settings object, just as the rows below give it.
        app::Place::setData(
            QJsonObject{{"settings", QJsonObject{{"MODE_OVENLARK_CLUB_APP_TRANSITION", value}}}});
    }

    testkit::OffscreenStage stage;
    common::ClStackScreenNavigator* navigator;
    platform::Drawers* drawers;
    int heard = 0;
    ScreenStack screens;
};

TEST_F(ScreenStackTest, TakesTheForwardAndBackTransitionsFromTheAccountsSetting)
{
    using T = ScreenTransition;
    // The value is matched whole, not bit by bit: 3 does not combine 1 and 2 but falls back to the
    // slide pair, as do 0 and 200. 32 and 128 give the slide pair too.
    const struct
    {
        const char* setting;
        T forward;
        T back;
    } rows[] = {
        {"1", T::slideLeft(), T::slideRight()},    {"2", T::coverLeft(), T::coverRight()},
        {"4", T::fadeIn(), T::fadeOut()},          {"8", T::cubeLeft(), T::cubeRight()},
        {"16", T::flipLeft(), T::flipRight()},     {"32", T::slideLeft(), T::slideRight()},
        {"64", T::revealLeft(), T::revealRight()}, {"128", T::slideLeft(), T::slideRight()},
        {"0", T::slideLeft(), T::slideRight()},    {"3", T::slideLeft(), T::slideRight()},
        {"200", T::slideLeft(), T::slideRight()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        transitionSetting(row.setting);
        EXPECT_EQ(ScreenStack::transitionLeftFunction(), row.forward);
        EXPECT_EQ(ScreenStack::transitionRightFunction(), row.back);
    }
}

TEST_F(ScreenStackTest, HearsOnlyTheActiveScreenAndPointsTheCartAtABaseScreen)
{
    screens.push(app::Screens::LOAD, ScreenTransition::fadeIn(0));
    // The load screen is a plain test screen and switches the drawer gesture off; the cart below
    // is a base screen and turns the edge drag on.
    EXPECT_EQ(drawers->openGesture(), platform::Drawers::OpenGesture::None);
    platform::DisplayObject* load = screens.activeScreen();
    load->dispatchEventWith("customEvent");
    EXPECT_EQ(heard, 1);

    screens.push(app::Screens::CART, ScreenTransition::none());
    EXPECT_EQ(drawers->openGesture(), platform::Drawers::OpenGesture::DragContentEdge);
    auto* cart = qobject_cast<CartCountingScreen*>(screens.activeScreen());
    ASSERT_NE(cart, nullptr);
    // Clearing the cart calls the static callback, which must reach the screen that was pushed
    // last.
    app::Cart::clear();
    EXPECT_EQ(cart->cartChanges, 1);
    cart->dispatchEventWith("customEvent");
    EXPECT_EQ(heard, 2);

    // A plain screen takes no cart changes.
    screens.push(app::Screens::LANGUAGE, ScreenTransition::none());
    app::Cart::clear();
    // The callback is removed, not left pointing at the cart screen that is no longer active.
    EXPECT_FALSE(app::Cart::cartChangeCallback());
    // One entry waits for each of the three pushes.
    EXPECT_EQ(app::Analytics::waitingCount(), 3);
}

} // namespace

#include "ScreenStackTest.moc"
