// Pick-up slot booking in the whole app against the demo server: the grid asked on each road to
// the slots, a slot and the contact, the re-check before the check and before the order, and the
// way back when the slot was taken meanwhile.

#include "ShellFixture.h"

#include "common/controls/Input.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/renderers/OrderSelfTimeDayRenderer.h"
#include "controls/screens/DeliveryPointScreen.h"
#include "controls/screens/DeliveryScreen.h"
#include "controls/screens/OrderPersonalScreen.h"
#include "controls/screens/OrderSelfTimeDayScreen.h"
#include "controls/screens/OrderSelfTimeScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/TabBar.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <QDateTime>

#include <ctime>

namespace {

using app::Screens;
using app::User;
using common::LocaleManager;

// Tests begin with startWithCart(), reach the slots through chooseSelfPickup() or the cart's
// APPLY, and pick one with chooseSlot(). What the app sent is then read from the server's log with
// callsOf() and last(), and what it remembers from User.
class SlotBookingTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The grid starts tomorrow, so that the hour of the run does not matter; names at UTC+3.
        qputenv("TZ", "Europe/Moscow");
        // Makes the C library read TZ again. It runs before the base set-up, so the app never
        // works in the machine's own zone.
        tzset();
        ShellFixture::SetUp();
        // Counted from the UTC date, because the grid's times are UTC. At 22:30 UTC on 5 May this
        // gives 6 May, whereas the Moscow date is already 6 May and would give 7 May.
        mTomorrow = QDateTime::currentDateTimeUtc().date().addDays(1);
        server.timeGrid().setToday(mTomorrow);
    }

    void TearDown() override
    {
        // The launch ends in the zone it ran in; TZ goes only afterwards.
        ShellFixture::TearDown();
        qunsetenv("TZ");
        tzset();
    }

    // The app at its main screen with two pizzas of 20 minutes' cooking in the cart and the
    // Amber point as the order's.
    void startWithCart()
    {
        start(QStringLiteral("test.slots"));
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        // Cart, city and point are written straight into the state holders, which spares the taps
        // through the menu. It happens after the main screen is up, since the city lookup is
        // dereferenced and needs the places to be known.
        app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"price", 450}, {"amount", 2}}));
        User::setCity(*app::Place::getCityById("1"));
        User::setOrderPoint(app::Place::getPointById("a1"));
    }

    void chooseSelfPickup()
    {
        // Hands the router the event of the cart's APPLY without opening the cart screen.
        main->router().this_eventHandler({{"screen", Screens::CART}, {"operation", "APPLY"}});
        ASSERT_TRUE(waitForScreen(Screens::DELIVERY));
        platform::List* cards = activeScreen<app::DeliveryScreen>()->list();
        // The card is found by its id, 2 for pick-up, so the order of the cards does not matter.
        // The return after the tap keeps a found card from reaching FAIL().
        for (int row = 0; row < cards->dataProvider()->length(); ++row)
            if (QJsonValue::fromVariant(cards->dataProvider()->itemAt(row))["id"].toInt() == 2) {
                testkit::tap(cards->rendererAt(row));
                return;
            }
        FAIL() << "no pick-up card";
    }

    // On the slot screen: the row's slot of the first day, then "ПРОДОЛЖИТЬ".
    void chooseSlot(int row, int position)
    {
        auto* booking = activeScreen<app::OrderSelfTimeScreen>();
        ASSERT_TRUE(booking);
        app::OrderSelfTimeDayScreen* day = booking->page(0);
        // The list makes its row renderers some time after the screen is active, so the row is
        // awaited before it is cast and asked for a button.
        ASSERT_TRUE(testkit::waitUntil([day, row] { return day->list()->rendererAt(row); }));
        testkit::tap(
            dynamic_cast<app::OrderSelfTimeDayRenderer*>(day->list()->rendererAt(row))->buttonAt(position));
        testkit::tap(booking->confirmButton());
    }

    qsizetype callsOf(const QString& method) const
    {
        return server.log().of("OrderController", method).size();
    }
    // Needs at least one logged call of the method, as last() on an empty list is not allowed;
    // check callsOf() or wait for a screen that implies the call first. The const result selects
    // the reading form of [], which yields an undefined value for an absent key instead of
    // inserting one.
    const QJsonObject last(const QString& method) const
    {
        return server.log().of("OrderController", method).last().data;
    }

    QStringList alertTitles()
    {
        // Pop-ups come oldest first, so the last title is that of the newest alert.
        QStringList titles;
        for (common::AlertPopup* alert : popUps<common::AlertPopup>())
            titles.append(alert->title());
        return titles;
    }

    QDate mTomorrow;
};

TEST_F(SlotBookingTest, ASlotIsBookedThroughTheContactTheRecheckedCheckAndTheRecheckedOrder)
{
    startWithCart();
    chooseSelfPickup();
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF_TIME)) << "the receiving type asks the grid first";
    EXPECT_EQ(callsOf("GetOrderTimeGrid"), 1);
    EXPECT_EQ(last("GetOrderTimeGrid")["point"]["id"], "a1");
    auto* booking = activeScreen<app::OrderSelfTimeScreen>();
    // One tab for each day of the server's grid.
    ASSERT_EQ(booking->tabBar()->numTabs(), 3);

    chooseSlot(0, 0); // the first free slot: 07:15 UTC, "в 10:15"
    ASSERT_TRUE(waitForScreen(Screens::ORDER_PERSONAL));
    const QString day = mTomorrow.toString(Qt::ISODate);
    // The tapped slot is the end of the order time, and the start is counted back from it: 07:15
    // less 2 × 15 minutes is 06:45. Both are kept in UTC, although the button shows 10:15.
    EXPECT_EQ(User::orderTimeTo(), day + " 07:15:00");
    EXPECT_EQ(User::orderTimeFrom(), day + " 06:45:00") << "two pizzas, two slots of 15 minutes";

    auto* contact = activeScreen<app::OrderPersonalScreen>();
    // Name empty and phone short: the later pass with the same phone shows that the name alone
    // held the order back.
    testkit::retypeInto(contact->personalPanel()->nameInput(), "");
    testkit::retypeInto(contact->personalPanel()->phoneInput(), "900123");
    testkit::tap(contact->totalBar()->button());
    ASSERT_EQ(popUps<common::Toast>().size(), 1);
    EXPECT_EQ(popUps<common::Toast>().first()->bubble()->text(),
              LocaleManager::getTranslate("toast_fill_inputs"));
    // Still the one request from before: the inputs are checked before the grid is asked again.
    EXPECT_EQ(callsOf("GetOrderTimeGrid"), 1);

    // Off the button.
    for (common::Toast* toast : popUps<common::Toast>())
        toast->hide();
    // A hidden toast may take a while to leave the layer, and the next tap must reach the button
    // under it.
    ASSERT_TRUE(testkit::waitUntil([this] { return popUps<common::Toast>().isEmpty(); }));

    testkit::retypeInto(contact->personalPanel()->nameInput(), "Vera");
    EXPECT_TRUE(testkit::waitForFloatedPrompt(contact->personalPanel()->nameInput()));
    stage.savePng("order-personal-screen");
    testkit::tap(contact->totalBar()->button());
    ASSERT_TRUE(waitForScreen(Screens::CHECK)) << "a short phone passes; the slot is still free";
    EXPECT_EQ(stateFile().value("orderPersonal")["name"], "Vera");
    // The second request is the re-check between the contact and the check.
    EXPECT_EQ(callsOf("GetOrderTimeGrid"), 2);
    const QJsonObject check = last("CreateCheck");
    const QJsonObject booked{{"from", day + " 06:45:00"}, {"to", day + " 07:15:00"}};
    EXPECT_EQ(check["orderTime"], booked);
    // The slot travels in orderTime alone, not in the delivery details as well.
    EXPECT_FALSE(check["deliveryDetails"].toObject().contains("time"));

    main->router().this_eventHandler({{"screen", Screens::CHECK}, {"operation", "APPLY"}});
    // The order goes out only after the grid's answer, so once CreateOrder is logged the grid
    // count below is settled.
    ASSERT_TRUE(testkit::waitUntil([this] { return callsOf("CreateOrder") == 1; }));
    EXPECT_EQ(callsOf("GetOrderTimeGrid"), 3) << "the order waits for a last look at the slot";
    EXPECT_EQ(last("CreateOrder")["orderTime"], booked);
}

TEST_F(SlotBookingTest, WithoutAStoredPointThePointComesFirstAndItsSlotIsBooked)
{
    startWithCart();
    User::setCity(*app::Place::getCityById("2"));
    // Called without an argument, this clears the point that startWithCart() set, so the pick-up
    // card has to lead to the choice of a point.
    User::setOrderPoint();
    chooseSelfPickup();
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY_POINT));
    EXPECT_EQ(callsOf("GetOrderTimeGrid"), 0) << "no grid without a point";

    auto* points = activeScreen<app::DeliveryPointScreen>();
    testkit::tap(points->tabBar()->tabAt(app::DeliveryPointScreen::TAB_LIST));
    // Stays -1 when no point has the id b2; the assertion below then ends the test before the row
    // is used.
    int night = -1;
    for (int row = 0; row < points->points().size(); ++row)
        if (points->points().at(row)["id"] == "b2")
            night = row;
    ASSERT_GE(night, 0);
    stage.validate();
    stage.savePng("slot-point-list");
    testkit::tap(points->list()->rendererAt(night));
    testkit::tap(points->applyButton());

    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF_TIME));
    // The point screen is not in the history: the slot screen took its place, so going back skips
    // it.
    EXPECT_EQ(main->navigator()->history().last().id, Screens::DELIVERY) << "back leads to the choice";
    ASSERT_EQ(callsOf("GetOrderTimeGrid"), 1);
    EXPECT_EQ(last("GetOrderTimeGrid")["point"]["id"], "b2");
    stage.validate();
    stage.savePng("slot-screen");
    chooseSlot(0, 0);
    ASSERT_TRUE(waitForScreen(Screens::ORDER_PERSONAL));
    auto* contact = activeScreen<app::OrderPersonalScreen>();
    testkit::retypeInto(contact->personalPanel()->nameInput(), " Vera ");
    testkit::retypeInto(contact->personalPanel()->phoneInput(), "9001234567");
    testkit::tap(contact->totalBar()->button());

    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    const QJsonObject check = last("CreateCheck");
    EXPECT_EQ(check["deliveryDetails"]["point"]["id"], "b2");
    // Compared with what User holds, so the check is tied to the slot chosen on the screen and not
    // to a fixed hour.
    EXPECT_EQ(check["orderTime"]["to"], User::orderTimeTo());
    EXPECT_EQ(check["client"]["name"], " Vera ") << "sent as typed";
    main->router().this_eventHandler({{"screen", Screens::CHECK}, {"operation", "APPLY"}});
    ASSERT_TRUE(testkit::waitUntil([this] { return callsOf("CreateOrder") == 1; }));
    EXPECT_EQ(last("CreateOrder")["deliveryDetails"]["point"]["id"], "b2");
}

TEST_F(SlotBookingTest, ASlotTakenOrGoneMeanwhileLeadsBackToAFreshSlotScreen)
{
    startWithCart();
    // Filled in beforehand, so that the contact screen can be confirmed without typing and only
    // the slot decides the outcome.
    User::orderPersonal().name = "Vera";
    User::orderPersonal().phone = "9001234567";
    chooseSelfPickup();
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF_TIME));
    const QString title = LocaleManager::getTranslate("alert_title_create_order");

    // `meanwhile` changes the server's grid between the choice of a slot and its confirmation;
    // `days` is the number of tabs expected on the slot screen afterwards.
    struct Case
    {
        const char* name;
        std::function<void()> meanwhile;
        int days;
    };
    // The lambdas read User when they are called, after the slot is chosen. left(10) cuts the date
    // from the time, as in "2030-05-06 07:15:00" to "2030-05-06". A taken slot leaves all 3 days,
    // a dropped day leaves 2.
    const QList<Case> cases{
        {"taken", [this] { server.timeGrid().bookNext(User::orderTimeFrom(), User::orderTimeTo()); }, 3},
        {"its day gone", [this] { server.timeGrid().dropNext(User::orderTimeTo().left(10)); }, 2},
    };
    // Both cases share one launch: the second begins on the slot screen to which the first led
    // back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseSlot(0, 1);
        ASSERT_TRUE(waitForScreen(Screens::ORDER_PERSONAL));
        c.meanwhile();
        // Taken just before the tap, so that the comparison below shows that this tap created no
        // check.
        const qsizetype checks = callsOf("CreateCheck");
        stage.validate();
        testkit::tap(activeScreen<app::OrderPersonalScreen>()->totalBar()->button());
        ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF_TIME));
        EXPECT_EQ(alertTitles().last(), title);
        EXPECT_EQ(callsOf("CreateCheck"), checks);
        // Looked up again after the way back; pointers from the earlier slot screen are not
        // reused.
        auto* booking = activeScreen<app::OrderSelfTimeScreen>();
        stage.validate();
        EXPECT_EQ(booking->tabBar()->numTabs(), c.days) << "filled from the fresh grid";
        EXPECT_EQ(booking->selectedIndex(), 0);
        EXPECT_EQ(booking->page(0)->getSelectedTime(), nullptr) << "nothing chosen";
        // An open alert would cover the slots in the next round, and its title would remain in the
        // list.
        for (common::AlertPopup* alert : popUps<common::AlertPopup>())
            alert->hide();
        ASSERT_TRUE(testkit::waitUntil([this] { return popUps<common::AlertPopup>().isEmpty(); }));
    }
}

TEST_F(SlotBookingTest, WithTheTypeChosenAtStartTheCartAsksTheGridAndAnErrorAnswerStaysPut)
{
    startWithCart();
    // With this setting and a stored type of 2, the id of the pick-up card, the cart's APPLY goes
    // to the slots without the delivery screen in between.
    app::Place::setHolderSettings({{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", "Y"}});
    User::setDelivery({{"id", 2}});
    main->router().this_eventHandler({{"screen", Screens::CART}, {"operation", "APPLY"}});
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF_TIME));
    EXPECT_EQ(callsOf("GetOrderTimeGrid"), 1);

    main->navigator()->popScreen();
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // Without a point the same APPLY ends in an error alert instead of the slot screen.
    User::setOrderPoint();
    main->router().this_eventHandler({{"screen", Screens::CART}, {"operation", "APPLY"}});
    ASSERT_TRUE(testkit::waitUntil([this] { return !alertTitles().isEmpty(); }));
    EXPECT_EQ(alertTitles(), QStringList{LocaleManager::getTranslate("ALERT_TITLE_orc_1101")});
    // Checked after the alert has shown, when the answer has already been handled.
    EXPECT_EQ(main->activeScreenId(), Screens::MAIN) << "nothing pushed";
}

} // namespace
