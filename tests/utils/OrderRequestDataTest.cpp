/*
 * Fills a complete order draft in the shared User, Cart and Place state, sends the check and the
 * order from it, and compares each captured request with a stored golden one. The draft has no
 * delivery kind, so each test chooses one before it sends. Because the state is static, the
 * helpers that fill it need no fixture object, and changes a test makes stay in force for its
 * later requests.
 */
#include "support/CatalogueFixture.h"

#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

using app::ApiRequests;
using app::Cart;
using app::User;

namespace {

// The three kinds that are checked and ordered: 1, 2 and 4. The last has no name, so its request
// has to do without one.
const QJsonObject COURIER{{"id", 1}, {"name", "del_courier"}};
const QJsonObject SELF_PICKUP{{"id", 2}, {"name", "del_self"}};
const QJsonObject IN_RESTAURANT{{"id", 4}};

// The check and the order, sent by a signed-in guest through the server, against their
// golden requests.
class OrderRequestDataTest : public CatalogueFixture
{
protected:
    // The base fixture goes first, then the sign-in and the draft, which build on the state it
    // prepares.
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        signIn();
        fillDraft();
    }

    // A draft with every field the check and the order read; no point is chosen yet.
    static void fillDraft()
    {
        // The city below is named by the key city_moscow, so the table that translates it to
        // Moscow is in place first.
        app::Place::setData(
            QJsonObject{{"currency", QJsonArray{QJsonObject{{"code", "RUB"}}}},
                        {"translates", QJsonObject{{"ru_RU", QJsonObject{{"city_moscow", "Moscow"}}}}}});
        User::setCity(app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_moscow"}, {"isSelected", true}}));
        User::setOrderAddress(app::AddressModel(
            QJsonObject{{"street", QJsonObject{{"id", "s7"}, {"name", "Lenina"}, {"cityId", "1"}}},
                        {"house", "12"},
                        {"entrance", "2"},
                        {"floor", "3"},
                        {"flat", "45"}}));
        // The text is made of the city, street and house given above.
        User::setGeoPositionByAddress("Moscow, Lenina, 12", QJsonObject{{"lat", 55.75}, {"lon", 37.61}});
        User::setOrderPersonal(app::PersonalObject(QJsonObject{{"phone", "+79001112233"}, {"name", "Anna"}}));
        // 21:30 at UTC+3.
        User::setOrderTime(QDateTime(QDate(2026, 3, 11), QTime(21, 30), QTimeZone(3 * 3600)));
        User::setOrderPersons("2");
        User::setOrderComment("Ring twice");
        User::setDiscontCard("DC-100");
        User::setDeafMode(true);
        User::setPaysystem(1);
        User::setShortChange(5000);
        User::setOrderLoyaltiesId(3);
        User::setOrderLoyaltiesSum(150);
        User::setOrderFromRestaurantData("table-7");
        // Two pieces at 250 make 500 for the products; the present comes on top as a separate cart
        // entry without a price.
        Cart::setProduct(app::CartObject(QJsonObject{{"id", "p10"}, {"price", 250}, {"amount", 2}}));
        Cart::setPresent(app::CartObject(QJsonObject{
            {"id", "g1"}, {"amount", 1}, {"isPresent", true}, {"presentType", "steps"}, {"stepId", 2}}));
        Cart::addRecommended("p10");
    }

    // Paid at the second bank with a saved card.
    static void pickUpAtTheCentre()
    {
        User::setDelivery(SELF_PICKUP);
        User::setOrderPoint(QJsonObject{{"id", "p1"}, {"cityId", 1}, {"name", "point_center"}});
        // Replaces pay system 1 from the draft.
        User::setPaysystem(16);
        User::setPayCard(QJsonObject{{"id", "card-1"}, {"name", "Visa 1111"}});
    }

    // The ends are passed as texts, and an empty text leaves that end open.
    static void bookInterval(const QString& from, const QString& to)
    {
        User::setOrderTimeFrom(from);
        User::setOrderTimeTo(to);
    }

    // The call runs inside sentBy, which captures its request; the envelope is removed before the
    // comparison. On a mismatch the whole request is printed, so that it can be compared with the
    // golden one by eye.
    void expectGolden(const std::function<void()>& call, const QString& name)
    {
        const QJsonObject sent = withoutEnvelope(sentBy(call));
        EXPECT_EQ(sent, golden(name)) << name.toStdString() << ":\n"
                                      << QJsonDocument(sent).toJson().toStdString();
    }

    // createCheck can be called with or without a flag; the wrapper fixes the form without it, so
    // that check and order both fit the parameter of expectGolden.
    static void check() { ApiRequests::createCheck(); }
    static void order() { ApiRequests::createOrder(); }
};

TEST_F(OrderRequestDataTest, Courier)
{
    User::setDelivery(COURIER);
    expectGolden(check, "check-courier");
    expectGolden(order, "order-courier");
}

TEST_F(OrderRequestDataTest, CourierAsSoonAsPossibleWithAnAddressThatWasNotFound)
{
    User::setDelivery(COURIER);
    User::setIsDeliveryAsap(true);
    // The text custom stands where the draft has coordinates.
    User::setGeoPositionByAddress("Moscow, Lenina, 12", "custom");
    // As soon as possible sends no time, also while one chosen earlier is still held.
    for (const QDateTime& held : {QDateTime(), User::orderTime()}) {
        // The list in the loop head is built before the first round, so the draft's time is kept
        // although that round overwrites it with an empty one. The second round also starts with a
        // phone already stripped of its prefix, and the request must still be the same.
        User::setOrderTime(held);
        expectGolden(order, "order-courier-asap");
    }
}

TEST_F(OrderRequestDataTest, SelfPickupAtATime)
{
    pickUpAtTheCentre();
    expectGolden(check, "check-self");
    expectGolden(order, "order-self");

    // One end of an interval is no interval.
    for (const auto& [from, to] : {std::pair{"2026-03-11 18:00:00", ""}, {"", "2026-03-11 18:30:00"}}) {
        bookInterval(from, to);
        // The same golden request as without an interval, so a single end must leave no trace.
        expectGolden(check, "check-self");
    }
}

TEST_F(OrderRequestDataTest, SelfPickupInABookedInterval)
{
    pickUpAtTheCentre();
    bookInterval("2026-03-11 18:00:00", "2026-03-11 18:30:00");
    expectGolden(check, "check-self-interval");
    expectGolden(order, "order-self-interval");
}

TEST_F(OrderRequestDataTest, InTheRestaurant)
{
    User::setDelivery(IN_RESTAURANT);
    expectGolden(check, "check-restaurant");
    expectGolden(order, "order-restaurant");
}

TEST_F(OrderRequestDataTest, TheContactKeepsItsPhoneWithoutThePrefix)
{
    User::setDelivery(COURIER);
    sentBy(order);
    // The draft holds +79001112233; once the order is sent, User itself holds the number without
    // +7, not just the request.
    EXPECT_EQ(User::orderPersonal().phone, "9001112233");
}

TEST_F(OrderRequestDataTest, OnlyTheOrderAndABusyCheckWaitOnTheLoader)
{
    User::setDelivery(COURIER);
    sentBy(check);
    // A plain check stays silent. The busy check and the order then show the loader once each,
    // which makes two.
    EXPECT_TRUE(loader.shown.isEmpty());
    sentBy([] { ApiRequests::createCheck(true); });
    sentBy(order);
    EXPECT_EQ(loader.shown.size(), 2);
}

TEST_F(OrderRequestDataTest, AGuestWhoIsNotSignedInChecksAndOrdersUnsigned)
{
    User::setDelivery(COURIER);
    User::setIsAuthed(false);
    EXPECT_FALSE(sentBy(check).body.value("isSigned").toBool());
    EXPECT_FALSE(sentBy(order).body.value("isSigned").toBool());
}

// Kinds that are unknown, zero, not numeric or null must stop the request before it is sent, for
// the check and the order alike.
TEST_F(OrderRequestDataTest, OtherDeliveryKindsAreNeitherCheckedNorOrdered)
{
    for (const QJsonValue& kind :
         {QJsonValue(8), QJsonValue(3), QJsonValue(0), QJsonValue("x"), QJsonValue()}) {
        User::setDelivery(QJsonObject{{"id", kind}});
        // A JSON document can't hold a bare value, so the kind is wrapped in an array for the
        // message.
        EXPECT_TRUE(sendsNothing(check)) << QJsonDocument(QJsonArray{kind}).toJson().toStdString();
        EXPECT_TRUE(sendsNothing(order)) << QJsonDocument(QJsonArray{kind}).toJson().toStdString();
    }
    // Kinds may come as texts.
    User::setDelivery(QJsonObject{{"id", "4"}});
    // The text 4 counts as kind 4 but goes out as the text it came as.
    EXPECT_EQ(sentBy(order).data.value("delivery"), QJsonObject({{"id", "4"}}));
}

} // namespace
