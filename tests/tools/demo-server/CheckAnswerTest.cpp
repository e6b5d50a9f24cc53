/*
 * Compares the check and order answers of the demo server with what the app's cart computes, and
 * pins down what a check offers per holder, delivery kind, language and guest. Some tests go
 * through the app's own requests and wait for the outcome; others call the answer builder directly
 * with a hand-made call. The app's cart, user and deployment are global state, so the fixture
 * resets them after each test.
 */
#include "CheckAnswer.h"

#include "common/utils/Device.h"
#include "data/Cart.h"
#include "data/User.h"
#include "support/DemoServerFixture.h"
#include "utils/ApiRequests.h"
#include "values/Deployment.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using demo::ApiCall;
using demo::CheckAnswer;

namespace {

// The demo holder's checks carry warnings, points and a choice of payments; the plain holder's
// checks carry none of those extras.
const int DEMO_HOLDER = 1;
const int PLAIN_HOLDER = 11;
const int COURIER = 1;
const int SELF = 2;

// Builds the call without a guest, which stands for a customer who is not signed in. A test that
// needs one sets the guest afterwards.
ApiCall checkCall(int holder, int kind, const QJsonArray& products, const QString& language = "en_US")
{
    return {"OrderController",
            "CreateCheck",
            {{"holder", QJsonObject{{"id", holder}}},
             {"delivery", QJsonObject{{"id", kind}}},
             {"products", products},
             {"lang", language}}};
}

// Keeps the order of the entries, so comparisons on the result also check the order in which
// payments are offered.
QJsonArray idsOf(const QJsonArray& entries)
{
    QJsonArray ids;
    for (const QJsonValue entry : entries)
        ids.append(entry.toObject().value("id"));
    return ids;
}

double basketOf(const QJsonObject& check)
{
    return check.value("prices").toObject().value("basket").toDouble();
}

// The check the app asks for, the cart the app keeps.
class CheckAnswerTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first on the way up and last on the way down, so its server
        // outlives the app state that is set up here.
        DemoServerFixture::SetUp();
        ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/app/deployment.json"));
        common::Device::setApplication("test.demo", "1.0.0");
    }

    void TearDown() override
    {
        app::Cart::reset();
        app::User::reset();
        app::Deployment::reset();
        common::Device::reset();
        DemoServerFixture::TearDown();
    }

    // The outcome of the app's next call.
    common::ApiEvent answerTo(const std::function<void()>& call)
    {
        // The count is taken before the call, so that outcomes left from earlier calls are not
        // mistaken for this one.
        const qsizetype before = outcomes.size();
        call();
        EXPECT_TRUE(waitForOutcomes(before + 1));
        // After a timeout an empty event is returned, so the caller fails on its result code and
        // never reads from an empty list.
        return outcomes.size() > before ? outcomes.last() : common::ApiEvent();
    }
};

} // namespace

TEST_F(CheckAnswerTest, ChargesEveryLineWithItsOptionsAsTheCartCountsThem)
{
    // A pizza of 450 with options of 600 a piece, twice; a plain lemonade.
    const QString options =
        app::Cart::getModifiersId({{"901", QJsonObject{{"id", "901"}, {"amount", 2}, {"price", 150}}},
                                   {"902", QJsonObject{{"id", "902"}, {"amount", 1}, {"price", 300}}}});
    app::Cart::setProduct(
        app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 450}, {"modifiersId", options}}));
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "401"}, {"amount", 1}, {"price", 120}}));
    app::User::setDelivery({{"id", SELF}});
    // This comes to 2 * 1050 + 120 = 2220. The amount of the line multiplies its options as well
    // as its own price.
    ASSERT_DOUBLE_EQ(app::Cart::totalPrice(), 2 * (450 + 600) + 120);

    const common::ApiEvent check = answerTo([] { app::ApiRequests::createCheck(false); });
    ASSERT_EQ(check.resultCode, "orc_300");
    const QJsonObject data = check.data.toObject();
    EXPECT_DOUBLE_EQ(basketOf(data), app::Cart::totalPrice());
    for (const QJsonValue option : data["products"][0]["modifiers"].toObject())
        EXPECT_EQ(option["dPrice"], option["price"]) << "what the receipt's option lines show";

    const common::ApiEvent order = answerTo([] { app::ApiRequests::createOrder(); });
    ASSERT_EQ(order.resultCode, "orc_400");
    // The order gives its price as text, so the cart's total is converted before comparing.
    EXPECT_EQ(order.data["item"]["price"], QString::number(app::Cart::totalPrice()));
}

TEST_F(CheckAnswerTest, TakesOptionsAsAListOrAnObjectAndKeepsTheirShape)
{
    // Amount and price are text here, while the line's own are numbers; the sums below need both
    // forms to be read as numbers.
    const QJsonObject option{{"id", "901"}, {"amount", "2"}, {"price", "150"}};
    const struct
    {
        const char* name;
        QJsonValue options;
    } rows[] = {{"a list", QJsonArray{option}}, {"an object", QJsonObject{{"901", option}}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QJsonArray lines{
            QJsonObject{{"id", "101"}, {"amount", 3}, {"price", 450}, {"modifiers", row.options}}};
        const QJsonObject check = CheckAnswer::data(checkCall(PLAIN_HOLDER, COURIER, lines));
        // Three pieces at 450 + 300 make 2250. The total equals the basket, so nothing is added
        // for the courier.
        EXPECT_DOUBLE_EQ(basketOf(check), 3 * (450 + 2 * 150));
        EXPECT_DOUBLE_EQ(check["total"].toDouble(), basketOf(check));
        const QJsonValue charged = check["products"][0]["modifiers"];
        EXPECT_EQ(charged.isObject(), row.options.isObject());
        // An object is looked up by option id and a list by position, matching the shape that was
        // sent.
        const QJsonValue first = charged.isObject() ? charged["901"] : charged[0];
        // The added price is for one unit of the option and stays text as it came in, not
        // multiplied by the amount of 2.
        EXPECT_EQ(first["dPrice"], "150");
    }
}

TEST_F(CheckAnswerTest, TheDemoEditionOffersAStoreAWarningABankAndPointsWithinTheBalance)
{
    const QJsonArray lines{QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 500}}};
    // Payment 8 is offered for the courier and not for pickup, and it stands between 1 and 2.
    const struct
    {
        int kind;
        QJsonArray paysystems;
    } kinds[] = {{COURIER, {1, 8, 2}}, {SELF, {1, 2}}};
    for (const auto& row : kinds) {
        const QJsonObject check = CheckAnswer::data(checkCall(DEMO_HOLDER, row.kind, lines));
        EXPECT_EQ(idsOf(check["paysystems"].toArray()), row.paysystems) << row.kind;
        EXPECT_TRUE(check["isPointEnabled"].toBool());
        EXPECT_FALSE(check["points"].toArray().isEmpty());
        ASSERT_FALSE(check["warnings"].toArray().isEmpty());
        EXPECT_TRUE(check["warnings"][0]["description"].isString());
        EXPECT_EQ(check["loyalties"], QJsonArray()) << "no points for a guest who is not signed in";
    }

    // Finnish has no name of its own for cash here and gets the English one.
    const struct
    {
        QString language;
        QString cash;
    } languages[] = {{"ru_RU", "Наличными"}, {"en_US", "Cash"}, {"fi_FI", "Cash"}};
    for (const auto& row : languages)
        EXPECT_EQ(
            CheckAnswer::data(checkCall(DEMO_HOLDER, SELF, lines, row.language))["paysystems"][0]["name"],
            row.cash);

    // Half the basket of 1000, within the balance.
    const struct
    {
        // The limit is the smaller of half the basket and the balance, in whole units: 1250 gives
        // 500, 320.5 gives 320. A balance of 0 gives an empty list, not an entry with a limit of
        // 0.
        double balance;
        QJsonArray loyalties;
    } guests[] = {
        {1250, {QJsonObject{{"id", 1}, {"payment", QJsonObject{{"maxSum", 500}}}}}},
        {320.5, {QJsonObject{{"id", 1}, {"payment", QJsonObject{{"maxSum", 320}}}}}},
        {0, {}},
    };
    for (const auto& row : guests) {
        demo::Guest guest;
        guest.phone = "+79001234567";
        guest.token = "token";
        guest.profile = {{"loyalties", row.balance}};
        ApiCall call = checkCall(DEMO_HOLDER, COURIER, lines);
        // The call holds a pointer to the guest of this loop turn, so the answer has to be built
        // before the turn ends.
        call.guest = &guest;
        EXPECT_EQ(CheckAnswer::data(call)["loyalties"], row.loyalties) << row.balance;
    }
}

TEST_F(CheckAnswerTest, AnEditionWithoutACheckOfferGetsCashAndCardToTheCourierAlone)
{
    const QJsonObject check = CheckAnswer::data(
        checkCall(PLAIN_HOLDER, SELF, {QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 5}}}));
    // Payment 8 is offered even for pickup, unlike in the demo edition, where the delivery kind
    // decides.
    EXPECT_EQ(idsOf(check["paysystems"].toArray()), (QJsonArray{1, 8}));
    // The keys have to be absent altogether; an empty list or a false value would not pass.
    for (const char* key : {"warnings", "isPointEnabled", "points", "loyalties"})
        EXPECT_FALSE(check.contains(key)) << key;
    EXPECT_EQ(check["prices"]["delivery"], 0);
}
