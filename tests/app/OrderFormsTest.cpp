// The order forms in the whole app against the demo server: from the cart's confirm through
// the receiving-type choice, the form, the geocoding and the check to the check screen and back.

#include "ShellFixture.h"

#include "common/controls/Input.h"
#include "common/controls/popups/AlertPopup.h"
#include "controls/fragments/OrderAddressFragment.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/fragments/OrderPointFragment.h"
#include "controls/fragments/OrderTimeFragment.h"
#include "controls/popups/DatePopup.h"
#include "controls/screens/DeliveryPointScreen.h"
#include "controls/screens/DeliveryScreen.h"
#include "controls/screens/OrderCourierScreen.h"
#include "controls/screens/OrderSelfScreen.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/GeocodePopupDouble.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Address.h"
#include "values/Screens.h"

namespace {

using app::Screens;
using app::User;

// The tests fill the user's order data, the form or both, pass the receiving-type choice and then
// compare the request that reached the server. The data set through User and Place is what a form
// shows when it opens, so it has to be in place before the type is chosen.
class OrderFormsTest : public ShellFixture
{
protected:
    // The app at its main screen with a product in the cart.
    void startWithCart(const QString& edition = QStringLiteral("test.orders"))
    {
        start(edition);
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"price", 450}, {"amount", 2}}));
    }

    // The cart's confirm, then the card of the receiving type on the choice.
    void chooseReceivingType(int kind)
    {
        // Sends the router the event of the cart's confirm, so the cart screen itself need not be
        // open.
        main->router().this_eventHandler({{"screen", Screens::CART}, {"operation", "APPLY"}});
        ASSERT_TRUE(waitForScreen(Screens::DELIVERY));
        platform::List* cards = activeScreen<app::DeliveryScreen>()->list();
        // The card is found by its id, since row and kind are different numbers: in the edition
        // with several types, the pick-up card with id 2 comes first.
        for (int row = 0; row < cards->dataProvider()->length(); ++row)
            if (QJsonValue::fromVariant(cards->dataProvider()->itemAt(row))["id"].toInt() == kind) {
                testkit::tap(cards->rendererAt(row));
                return;
            }
        FAIL() << "no card of the kind " << kind;
    }

    // Without any check it returns a default request, so a comparison in the test fails instead of
    // reading from an empty list.
    demo::LoggedRequest lastCheck() const
    {
        const QList<demo::LoggedRequest> checks = server.log().of("OrderController", "CreateCheck");
        return checks.isEmpty() ? demo::LoggedRequest() : checks.last();
    }

    // Goes back by an event to the router, not by a key press.
    void back() { main->router().this_eventHandler({{"screen", Screens::BASE}, {"operation", "BACK"}}); }
};

TEST_F(OrderFormsTest, ACourierOrderIsGeocodedAndCheckedAndBackShowsWhatWasEntered)
{
    startWithCart();
    // Stands in for the guest at the geocode popup and takes the third result, counted from 0. It
    // must be installed before the first address is geocoded.
    testkit::GeocodePopupDouble::install([](const QJsonArray& results) { return results.at(2); });
    // The lookup gives a pointer that is dereferenced at once, so the city has to exist in the
    // demo data.
    User::setCity(*app::Place::getCityById("1"));
    // The address is changed in place, through the reference the user hands out.
    User::orderAddress().street = app::Place::getStreetById("11", "1");
    User::setOrderPersons("2");
    chooseReceivingType(1);
    ASSERT_TRUE(waitForScreen(Screens::ORDER_COURIER));

    auto* form = activeScreen<app::OrderCourierScreen>();
    testkit::retypeInto(form->personalPanel()->nameInput(), "Anna");
    testkit::retypeInto(form->personalPanel()->phoneInput(), "9001234567");
    for (const QString& key : {app::Address::ENTRANCE, app::Address::FLOOR, app::Address::FLAT})
        testkit::retypeInto(form->addressPanel()->field(key), "4");

    // The third of the results for house 3, the one the installed choice returns.
    const QJsonObject three = QJsonObject{{"formatted_address", "Lenina Sq 3, Amber Hills"},
                                          {"location", QJsonObject{{"lat", 55.7703}, {"lng", 37.6303}}}};
    // The cases cover the outcomes of geocoding: one result is taken as it is, several are put to
    // the guest, and otherwise the location is sent as the text "custom".
    const struct
    {
        QString house;
        QJsonValue location;
    } cases[] = {
        {"9", "custom"},
        {"1", QJsonObject{{"formatted_address", "Lenina St 1, Amber"},
                          {"location", QJsonObject{{"lat", 55.7501}, {"lng", 37.6101}}}}},
        {"3", three},
        {"404", "custom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house.toStdString());
        // Each way back may bring a rebuilt form, so the pointer from the previous round is not
        // used again.
        form = activeScreen<app::OrderCourierScreen>();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->personalPanel()->nameInput()->text(), "Anna") << "what was entered";
        // Just the house changes between the rounds. The name and phone typed before the loop have
        // to survive each return.
        testkit::retypeInto(form->addressPanel()->field(app::Address::HOUSE), c.house);
        testkit::tap(form->totalBar()->button());
        ASSERT_TRUE(waitForScreen(Screens::CHECK));
        const QJsonObject sent = lastCheck().data;
        EXPECT_EQ(sent["deliveryDetails"]["location"], c.location);
        EXPECT_EQ(sent["deliveryDetails"]["address"]["house"], c.house);
        // The ten digits typed as 9001234567 go out with +7 in front.
        EXPECT_EQ(sent["client"]["phone"], "+79001234567");
        EXPECT_EQ(sent["orderTime"]["to"], "");
        EXPECT_EQ(sent["isDeliveryAsap"], true) << "the first option";
        back();
        ASSERT_TRUE(waitForScreen(Screens::ORDER_COURIER));
    }
    EXPECT_EQ(testkit::GeocodePopupDouble::openings().size(), 1) << "only the three results asked the guest";
    // The address asked for is city, street and house; entrance, floor and flat are left out.
    EXPECT_EQ(server.log().of("PolygonService", "Geocode").last().data["address"], "Amber, Lenina, 404");
}

TEST_F(OrderFormsTest, ASelfPickupIsCheckedWithThePointAndAUtcTime)
{
    startWithCart();
    // The wheels offer the minute a minute from now, seconds dropped: late in a minute, a
    // running clock passes it before the OK. Here the clock stands still until then.
    const QDateTime now = QDateTime::currentDateTime();
    // The time is captured by value, as the clock is asked again long after this statement.
    app::App::setClock([now] { return now; });
    User::setCity(*app::Place::getCityById("2"));
    User::setOrderPoint(app::Place::getPointById("b2"));
    User::orderPersonal().name = "Boris";
    User::orderPersonal().phone = "9007654321";
    chooseReceivingType(2);
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));

    auto* form = activeScreen<app::OrderSelfScreen>();
    testkit::tap(form->timePanel()->input());
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::DatePopup>().isEmpty(); }));
    app::DatePopup* popup = popUps<app::DatePopup>().first();
    // Waits until the popup has fully faded in before its button is tapped.
    ASSERT_TRUE(testkit::waitUntil([popup] { return popup->alpha() == 1; }));
    // The second button is the OK: after it the order time is valid.
    testkit::tap(popup->buttons()->buttonAt(1));
    ASSERT_TRUE(User::orderTime().isValid());
    // Noted before the form is sent, so that the request can be compared with the time chosen and
    // not with a later one.
    const QString utc = User::orderTime().toUTC().toString("yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(testkit::waitUntil([this] { return popUps<app::DatePopup>().isEmpty(); }));

    // Two minutes on the form: without a lead time the time offered stays good.
    const QDateTime later = now.addSecs(120);
    app::App::setClock([later] { return later; });
    testkit::tap(form->totalBar()->button());
    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    const QJsonObject sent = lastCheck().data;
    // The point goes out as its id and its city alone, the city as the number 2 although it is
    // looked up by the text "2".
    EXPECT_EQ(sent["deliveryDetails"]["point"], (QJsonObject{{"id", "b2"}, {"cityId", 2}}));
    EXPECT_EQ(sent["deliveryDetails"]["time"], utc);
    // A pick-up carries its time inside the delivery details, where a courier order has an
    // orderTime of its own.
    EXPECT_FALSE(sent.contains("orderTime"));
    EXPECT_EQ(sent["client"]["phone"], "+79007654321");

    back();
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));
    EXPECT_FALSE(activeScreen<app::OrderSelfScreen>()->timePanel()->text().isEmpty());
}

TEST_F(OrderFormsTest, APointChosenOnThePointScreenShowsOnTheRebuiltFormAndTheTimeStays)
{
    startWithCart();
    User::setCity(*app::Place::getCityById("2"));
    User::setOrderPoint(app::Place::getPointById("b2"));
    const QDateTime time = QDateTime::currentDateTime().addSecs(7200);
    User::setOrderTime(time);
    chooseReceivingType(2);
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));
    // The text is kept, not the panel: the form is built anew after the point screen.
    const QString shownTime = activeScreen<app::OrderSelfScreen>()->timePanel()->text();

    testkit::tap(activeScreen<app::OrderSelfScreen>()->pointPanel()->pointInput());
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY_POINT));
    auto* points = activeScreen<app::DeliveryPointScreen>();
    testkit::tap(points->tabBar()->tabAt(app::DeliveryPointScreen::TAB_LIST));
    // The point is looked up by its id. If it is not in the list, -1 stops the test at the
    // assertion, before a row is asked for.
    int south = -1;
    for (int row = 0; row < points->points().size(); ++row)
        if (points->points().at(row)["id"] == "b3")
            south = row;
    ASSERT_GE(south, 0);
    // The tab has just been changed, so the list is laid out before its row is tapped.
    stage.validate();
    testkit::tap(points->list()->rendererAt(south));
    testkit::tap(points->applyButton());

    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));
    auto* form = activeScreen<app::OrderSelfScreen>();
    EXPECT_EQ(form->pointPanel()->pointInput()->text(), "Birch South");
    EXPECT_EQ(User::orderTime(), time);
    EXPECT_EQ(form->timePanel()->text(), shownTime);
}

TEST_F(OrderFormsTest, ARefusedCheckKeepsTheFormAndItsInput)
{
    startWithCart();
    User::setCity(*app::Place::getCityById("2"));
    User::setOrderPoint(app::Place::getPointById("b2"));
    User::orderPersonal().name = "Boris";
    User::orderPersonal().phone = "9007654321";
    // Point, name, phone and time are all filled in, so that the form is complete and the refusal
    // can come from the scripted answer.
    User::setOrderTime(QDateTime::currentDateTime().addSecs(3600));
    server.script("OrderController", "CreateCheck", demo::Answer::reply("orc_302"));
    chooseReceivingType(2);
    ASSERT_TRUE(waitForScreen(Screens::ORDER_SELF));
    testkit::tap(activeScreen<app::OrderSelfScreen>()->totalBar()->button());
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<common::AlertPopup>().isEmpty(); }));
    // The refused check neither opens the check screen nor leaves the form, and the name is still
    // in its field.
    EXPECT_EQ(main->activeScreenId(), Screens::ORDER_SELF);
    EXPECT_EQ(activeScreen<app::OrderSelfScreen>()->personalPanel()->nameInput()->text(), "Boris");
}

TEST_F(OrderFormsTest, SeveralTypesAtStartShowTheChoiceWithoutButtonsThenTheAccountsOfTheType)
{
    start("test.types");
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY));
    auto* choice = activeScreen<app::DeliveryScreen>();
    // At the start there is nothing to go back to: no button on the left, and a single screen on
    // the stack.
    EXPECT_TRUE(static_cast<platform::PanelScreen*>(choice)->header()->leftItems().isEmpty());
    EXPECT_EQ(main->navigator()->stackCount(), 1);
    stage.savePng("delivery-screen-start");

    // The courier card: of the two accounts only the first serves it, and it is taken.
    platform::List* cards = choice->list();
    // Makes sure that row 1 is the courier card, since the tap below goes by row.
    ASSERT_EQ(QJsonValue::fromVariant(cards->dataProvider()->itemAt(1))["id"].toInt(), 1);
    testkit::tap(cards->rendererAt(1));
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(app::Place::ownerInfo().id, "2211");
    // The account was taken without asking, so the choice among places must not have appeared even
    // for a moment.
    EXPECT_FALSE(shown.contains(Screens::PLACES));
    EXPECT_EQ(User::delivery()["id"].toInt(), 1);
}

TEST_F(OrderFormsTest, ATypeThatSeveralAccountsServeLeavesTheChoiceAmongThem)
{
    start("test.types");
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY));
    // The pick-up card: both accounts serve it.
    testkit::tap(activeScreen<app::DeliveryScreen>()->list()->rendererAt(0));
    // Two accounts fit this type, so the app cannot take one by itself as it does for the courier
    // card.
    ASSERT_TRUE(waitForScreen(Screens::PLACES));
    EXPECT_EQ(shownChecks(2).size(), 2);
}

TEST_F(OrderFormsTest, OneTypeAtStartNeverShowsTheChoice)
{
    start("test.onetype");
    ASSERT_TRUE(waitForScreen(Screens::DELIVERY_POINT));
    // With a single type the choice is skipped and the type is set without a tap; the first stop
    // is the choice of a pick-up point.
    EXPECT_FALSE(shown.contains(Screens::DELIVERY));
    EXPECT_EQ(User::delivery()["id"].toInt(), 2);
}

} // namespace
