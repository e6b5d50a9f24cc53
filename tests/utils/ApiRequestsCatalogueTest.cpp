/*
 * Runs the app's API calls from one table and compares each request that reaches the demo server
 * with a stored golden one. Every row is sent by a signed-in guest, and those that do not need a
 * sign-in also by a guest without one, to see which calls are signed. Single tests after the table
 * cover what it cannot express: calls that must send nothing, one request at a time, and the
 * choice of payment service. The calls read their data from static models, so fillState has to run
 * after the fixture's set-up and before any call.
 */
#include "support/CatalogueFixture.h"

#include "common/utils/managers/RequestManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "values/States.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using app::ApiRequests;
using app::Place;
using app::User;
using common::RequestManager;

namespace {

// The guest test expects a signature only for Always; IfSignedIn and Never look alike there, as
// both go out unsigned.
enum class Signing
{
    Always,
    IfSignedIn,
    Never
};

// One row of the table, which serves both parameterised suites. Two rows may share a name, and
// with it a golden request, when their calls differ only in whether the loader is shown.
struct CatalogueCall
{
    const char* name; // also the key of its golden request
    // Kept as a function and run inside the test, when the server, the loader and the guest's
    // records are in place.
    std::function<void()> call;
    Signing signing;
    // When true, the loader must show exactly one request, the one sent; when false, it must show
    // nothing.
    bool onLoader;
    // Sent only for a signed-in guest.
    bool needsSignIn = false;
};

// GoogleTest finds this by the argument's type and prints the name in its messages; without it, it
// would dump the bytes of the struct.
void PrintTo(const CatalogueCall& row, std::ostream* out)
{
    *out << row.name;
}

std::string json(const QJsonObject& object)
{
    // Used only for failure messages, where a request is easier to compare with the golden one as
    // text.
    return QJsonDocument(object).toJson().toStdString();
}

// The account's data and the guest's records that the calls read.
void fillState()
{
    // Golden requests may hold any of the values set here, so a change to one of them can call for
    // a change to the stored requests too.
    Place::setData(
        QJsonObject{{"syncSystem", "sync-7"},
                    {"currency", QJsonArray{QJsonObject{{"code", "RUB"}}}},
                    {"translates", QJsonObject{{"ru_RU", QJsonObject{{"city_moscow", "Moscow"}}}}}});
    User::setCity(app::IdObject(QJsonObject{{"id", "1"}, {"name", "city_moscow"}, {"isSelected", true}}));
    User::setOrderAddress(app::AddressModel(QJsonObject{
        {"street", QJsonObject{{"id", "s7"}, {"name", "Lenina"}, {"cityId", "1"}}}, {"house", "12"}}));
    User::setOrderPoint(QJsonObject{{"id", "p1"}, {"cityId", 1}, {"name", "point_center"}});
    User::setOrderPersonal(app::PersonalObject(QJsonObject{{"phone", "+79001112233"}, {"name", "Anna"}}));
    // The payment calls depend on this id: without an order, or with one that has no id, they send
    // nothing.
    User::setCurrentOrder(QJsonObject{{"id", "1001"}, {"status", 1}});
    User::setInstallReferrer("cc=FRIEND7&utm_campaign=invitation");
}

// A row that leaves out its last value has needsSignIn false and so also runs in the guest suite.
// A new row needs a golden request under its name, or the signed-in test stops at it.
const QList<CatalogueCall> CALLS{
    {"getObjects", [] { ApiRequests::getObjects(); }, Signing::Never, false},
    {"getStartNotifications", [] { ApiRequests::getStartNotifications(); }, Signing::Never, false},
    {"setAccountChoice", [] { ApiRequests::setAccountChoice(); }, Signing::IfSignedIn, false},
    {"sendCodeToPhone", [] { ApiRequests::sendCodeToPhone(); }, Signing::Never, true},
    {"createTokenBySession", [] { ApiRequests::createTokenBySession(); }, Signing::Always, true},
    {"refreshToken", [] { ApiRequests::refreshToken(); }, Signing::Always, false},
    {"deleteToken", [] { ApiRequests::deleteToken(); }, Signing::Always, false},
    {"getProfile", [] { ApiRequests::getProfile(true); }, Signing::Always, true, true},
    {"getProfile", [] { ApiRequests::getProfile(); }, Signing::Always, false, true},
    {"saveProfile",
     [] {
         ApiRequests::saveProfile(app::ClientModel(QJsonObject{
             {"id", "c-1"}, {"name", "Anna"}, {"phone", "9001234567"}, {"birthday", "1990-05-01 00:00:00"}}));
     },
     Signing::Always, true},
    {"getProfileAddresses", [] { ApiRequests::getProfileAddresses(true); }, Signing::Always, true, true},
    {"getProfileAddresses", [] { ApiRequests::getProfileAddresses(); }, Signing::Always, false, true},
    {"removeClientAddress", [] { ApiRequests::removeClientAddress("a-5"); }, Signing::Always, true},
    {"getProfileOrders",
     [] {
         // The history is set within the row, so it exists for this call only; the row after it
         // makes the same call without one.
         User::setOrdersHistory(QJsonArray{
             QJsonObject{
                 {"id", "o2"}, {"created", "2026-02-01 09:00:00"}, {"updated", "2026-02-10 08:00:00"}},
             QJsonObject{
                 {"id", "o1"}, {"created", "2026-01-15 10:00:00"}, {"updated", "2026-02-05 12:00:00"}}});
         ApiRequests::getProfileOrders(true);
     },
     Signing::Always, true, true},
    {"getProfileOrdersWithoutHistory",
     [] {
         // Fixed so that whatever the request takes from the clock equals the golden one on any
         // day.
         app::App::setClock([] { return QDateTime(QDate(2026, 3, 11), QTime(9, 15, 30), QTimeZone::utc()); });
         ApiRequests::getProfileOrders();
     },
     Signing::Always, false, true},
    {"getProfileFavorites", [] { ApiRequests::getProfileFavorites(true); }, Signing::Always, true, true},
    {"updateFavoriteItem", [] { ApiRequests::updateFavoriteItem("p10", true); }, Signing::Always, false},
    {"registerPushToken", [] { ApiRequests::registerPushToken("push-token-1", 1); }, Signing::IfSignedIn,
     false},
    {"getDetails", [] { ApiRequests::getDetails("n-9", 3); }, Signing::IfSignedIn, false},
    {"getLoyaltyDetails", [] { ApiRequests::getLoyaltyDetails("l-4"); }, Signing::IfSignedIn, false},
    {"setInfo",
     [] {
         ApiRequests::setInfo(QJsonObject{{"id", "s-1"}, {"state", 4}, {"type", 2}});
     },
     Signing::Never, false},
    {"sendRecall",
     [] {
         // sendRecall has no parameters and takes the message from User, so it must be set before
         // the call.
         User::setFeedbackMessage(
             QJsonObject{{"phone", "+79001234567"}, {"name", "Anna"}, {"title", "Hello"}, {"text", "Great"}});
         ApiRequests::sendRecall();
     },
     Signing::Always, true},
    {"addSocialsActivity",
     [] {
         ApiRequests::addSocialsActivity(
             QJsonObject{{"operation", "share"}, {"clientId", "vk-1"}, {"result", 1}, {"network", "vk"}});
     },
     Signing::Always, true},
    {"addSocialsActivityWithoutReport", [] { ApiRequests::addSocialsActivity(); }, Signing::Always, true},
    {"getOrderTimeGrid", [] { ApiRequests::getOrderTimeGrid(); }, Signing::IfSignedIn, true},
    {"geocode", [] { ApiRequests::geocode(); }, Signing::IfSignedIn, true},
    {"cancelOrder", [] { ApiRequests::cancelOrder(); }, Signing::IfSignedIn, false},
    {"getOrdersById", [] { ApiRequests::getOrdersById("1001"); }, Signing::Always, true},
    {"hideOrder", [] { ApiRequests::hideOrder("1001"); }, Signing::Always, true},
    {"sendOrderReview",
     [] {
         ApiRequests::sendOrderReview(
             QJsonObject{{"order", "1001"}, {"answers", QJsonArray{5, 4, 5}}, {"comment", "Tasty"}});
     },
     Signing::IfSignedIn, true},
    {"sendOrderReviewWithoutReview", [] { ApiRequests::sendOrderReview(); }, Signing::IfSignedIn, true},
    {"getPaymentInfo", [] { ApiRequests::getPaymentInfo(); }, Signing::IfSignedIn, true},
    {"getPaymentForm",
     [] {
         // Overrides whatever pay system is in force, as it decides which service gets the payment
         // form.
         User::setPaysystem(16);
         ApiRequests::getPaymentForm();
     },
     Signing::IfSignedIn, true},
    {"changePaySystem", [] { ApiRequests::changePaySystem(1); }, Signing::IfSignedIn, true},
    {"getBindings", [] { ApiRequests::getBindings(); }, Signing::IfSignedIn, true},
    {"getBindings", [] { ApiRequests::getBindings(false); }, Signing::IfSignedIn, false},
    {"sbs_getSavedCards", [] { ApiRequests::sbs_getSavedCards(); }, Signing::IfSignedIn, false},
    {"sbs_registerOrder", [] { ApiRequests::sbs_registerOrder("1001", "card-1"); }, Signing::IfSignedIn,
     false},
    {"sbs_registerOrderWithoutCard", [] { ApiRequests::sbs_registerOrder("1001"); }, Signing::IfSignedIn,
     false},
    {"getTransactions", [] { ApiRequests::getTransactions(); }, Signing::Always, false, true},
    {"createTransactionForPromocode", [] { ApiRequests::createTransactionForPromocode("SPRING", "qr-text"); },
     Signing::Always, true},
    {"createTransactionForScannedCode", [] { ApiRequests::createTransactionForPromocode("", "qr-text"); },
     Signing::Always, true},
    {"getPlatius", [] { ApiRequests::getPlatius(); }, Signing::Always, false, true},
};

// Gives every table row the fixture of the catalogue tests; GetParam() is the row of the running
// test.
class CatalogueCallTest : public CatalogueFixture, public testing::WithParamInterface<CatalogueCall>
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that the records are filled into the state it prepares.
        CatalogueFixture::SetUp();
        fillState();
    }

    // Sends the row's call and checks that the loader showed exactly the request sent, if any.
    demo::LoggedRequest sendRow()
    {
        const demo::LoggedRequest sent = sentBy(GetParam().call);
        if (GetParam().onLoader) {
            EXPECT_EQ(loader.shown.size(), 1);
            // The EXPECT above does not end the function, and first() must not be called on an
            // empty list.
            if (!loader.shown.isEmpty()) {
                // The matching uid shows that the loader holds this very request and not another
                // of the same kind.
                EXPECT_EQ(loader.shown.first()->uid, sent.body.value("uid").toString());
            }
        } else {
            // A call meant to run in the background must not block the screen with the loader.
            EXPECT_TRUE(loader.shown.isEmpty());
        }
        return sent;
    }
};

TEST_P(CatalogueCallTest, ASignedInGuestSendsTheGoldenRequestWithASignatureTheServerAccepts)
{
    // Signing in has to precede the call, since rows marked needsSignIn would send nothing
    // otherwise.
    signIn();
    const demo::LoggedRequest sent = sendRow();
    EXPECT_TRUE(sent.accepted()) << sent.problems.join("; ").toStdString();
    // A name missing from the stored calls converts to an empty object, which the next line
    // reports as such and not as a long difference.
    const QJsonObject expected = golden("calls").value(GetParam().name).toObject();
    ASSERT_FALSE(expected.isEmpty()) << "no golden request";
    // The envelope is taken off before the comparison; the signature is covered by the server's
    // acceptance above.
    EXPECT_EQ(withoutEnvelope(sent), expected) << json(withoutEnvelope(sent));
}

// The calls that are sent for a guest who has not signed in.
class GuestCallTest : public CatalogueCallTest
{
};

TEST_P(GuestCallTest, AGuestWhoIsNotSignedInSignsOnlyTheAlwaysSignedCalls)
{
    // The guest's number is known, but signIn is not called, which is the state between entering a
    // phone and being signed in.
    User::setLogin(common::LoginModel(QJsonObject{{"login", PHONE_DIGITS}}));
    const demo::LoggedRequest sent = sendRow();
    // For example, createTokenBySession must be signed here, while geocode and sendCodeToPhone
    // must not. A request without the field counts as unsigned.
    EXPECT_EQ(sent.body.value("isSigned").toBool(), GetParam().signing == Signing::Always);
}

std::string rowName(const testing::TestParamInfo<CatalogueCall>& info)
{
    // GoogleTest requires unique test names, and the index tells rows of one name apart:
    // getProfile_7 and getProfile_8. It counts within the suite's own list, so saveProfile is 9 in
    // the full one and 7 in the guest one.
    return std::string(info.param.name) + "_" + std::to_string(info.index);
}

QList<CatalogueCall> guestCalls()
{
    // The rows are removed from a copy, and CALLS stays complete for the other suite.
    QList<CatalogueCall> rows = CALLS;
    // These calls send nothing before the sign-in, so sendRow would have no request to look at;
    // TheGuestsOwnListsAreNotAskedForBeforeTheSignIn covers them.
    rows.removeIf([](const CatalogueCall& row) { return row.needsSignIn; });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueCallTest, testing::ValuesIn(CALLS), rowName);
// A suite runs all of its tests on all of its rows, so the shorter list needs the separate class
// GuestCallTest.
INSTANTIATE_TEST_SUITE_P(Catalogue, GuestCallTest, testing::ValuesIn(guestCalls()), rowName);

// The same prepared state without a table row, for tests that are written out one by one.
class CatalogueTest : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        fillState();
    }
};

TEST_F(CatalogueTest, TheGuestsOwnListsAreNotAskedForBeforeTheSignIn)
{
    // The argument that shows the loader does not matter here: without a sign-in, no request goes
    // out even then.
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getProfile(true); }));
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getProfileAddresses(true); }));
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getProfileOrders(true); }));
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getProfileFavorites(true); }));
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getTransactions(); }));
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getPlatius(); }));
}

TEST_F(CatalogueTest, OnlyOneAddressRequestRunsAtATimeAlsoWhileOneWaitsForARefresh)
{
    signIn();
    // Holding the answer back keeps the first request running for as long as the test needs it.
    server.holdNext("ClientUserService", "GetAddresses");
    ApiRequests::getProfileAddresses();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.heldCount() == 1; }));
    // The second call is dropped and not put off: no further request leaves for it.
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getProfileAddresses(); }));

    // Finds the uid of the running request by its service and method, so that its record can be
    // changed below.
    const QString uid = RequestManager::checkRequest("ClientUserService", "GetAddresses");
    // A request waiting for a refresh is still unfinished and has to block the next one just like
    // a running one.
    RequestManager::setRecordState(uid, app::States::STATE_WAITING_FOR_REFRESH);
    EXPECT_TRUE(sendsNothing([] { ApiRequests::getProfileAddresses(); }));

    // Once answered and removed, the next one goes.
    RequestManager::setRecordState(uid);
    server.releaseHeld();
    // The answer alone is not enough; the record has to be gone from the manager before another
    // request may go.
    ASSERT_TRUE(QTest::qWaitFor([] { return RequestManager::requests().isEmpty(); }));
    EXPECT_EQ(sentBy([] { ApiRequests::getProfileAddresses(); }).method, "GetAddresses");
}

TEST_F(CatalogueTest, CallsThatNeedSomethingToSendSendNothingWithoutIt)
{
    // Takes away what fillState or a table row would provide, to get at the case with nothing to
    // send.
    User::setFeedbackMessage(std::nullopt);
    EXPECT_TRUE(sendsNothing([] { ApiRequests::sendRecall(); }));
    User::setCurrentOrder(std::nullopt);
    EXPECT_TRUE(sendsNothing([] { ApiRequests::cancelOrder(); }));
    // A payment call is always about an order: none, or one without its id, sends nothing.
    for (const std::optional<QJsonObject>& order :
         {std::optional<QJsonObject>(), {QJsonObject{{"status", 1}}}}) {
        User::setCurrentOrder(order);
        // Starts as a real request, so that finding nullptr afterwards proves the call returned it
        // and the variable was not simply left empty.
        common::RequestPtr request = common::RequestModel::create({});
        EXPECT_TRUE(sendsNothing([&] { request = ApiRequests::getPaymentInfo(); }));
        EXPECT_EQ(request, nullptr);
        EXPECT_TRUE(sendsNothing([] { ApiRequests::getPaymentForm(); }));
        EXPECT_TRUE(sendsNothing([] { ApiRequests::changePaySystem(1); }));
    }

    // A null and an empty string are different values in Qt, and both have to count as no id.
    for (const QString& id : {QString(), QStringLiteral("")}) {
        Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", id}}));
        common::RequestPtr request = common::RequestModel::create({});
        EXPECT_TRUE(sendsNothing([&] { request = ApiRequests::sbs_getSavedCards(); }));
        EXPECT_EQ(request, nullptr);
    }
}

TEST_F(CatalogueTest, TheSavedCardCallsGiveTheRequestTheySent)
{
    common::RequestPtr request;
    const demo::LoggedRequest sent = sentBy([&] { request = ApiRequests::sbs_getSavedCards(); });
    ASSERT_NE(request, nullptr);
    // The caller can follow a request by what it gets back only if its uid is the one that was
    // sent.
    EXPECT_EQ(sent.body.value("uid").toString(), request->uid);

    const demo::LoggedRequest registered = sentBy([&] { request = ApiRequests::sbs_registerOrder("1001"); });
    ASSERT_NE(request, nullptr);
    // The variable still held the first request before this call, so it is the uid that shows it
    // was replaced by the new one.
    EXPECT_EQ(registered.body.value("uid").toString(), request->uid);
}

TEST_F(CatalogueTest, ThePaymentCallsGoToTheBankOfThePaySystem)
{
    // Pay system 16 has a service of its own; 1, 2, 8 and also 0 share the other one.
    struct Row
    {
        int paySystem;
        QString service;
    };
    const QList<Row> rows{{16, "SberbankService"},
                          {1, "AlfaBankService"},
                          {2, "AlfaBankService"},
                          {8, "AlfaBankService"},
                          {0, "AlfaBankService"}};
    for (const Row& row : rows) {
        // The pay system stays set in User until the next row changes it, so each row sets it
        // before both of its calls.
        User::setPaysystem(row.paySystem);
        EXPECT_EQ(sentBy([] { ApiRequests::getPaymentInfo(); }).service, row.service) << row.paySystem;
        EXPECT_EQ(sentBy([] { ApiRequests::getPaymentForm(); }).service, row.service) << row.paySystem;
    }
    // The cards of the first bank and those of the second whatever the pay system.
    User::setPaysystem(16);
    // Each of the two card calls is made with a pay system of the other bank, so the expected
    // service cannot come from that setting.
    EXPECT_EQ(sentBy([] { ApiRequests::getBindings(); }).service, "AlfaBankService");
    User::setPaysystem(2);
    EXPECT_EQ(sentBy([] { ApiRequests::sbs_getSavedCards(); }).service, "SberbankService");
}

TEST_F(CatalogueTest, TheAccountListIsForgottenBeforeItIsAskedForAgain)
{
    Place::setOwnersInfo({app::OwnerInfoModel(QJsonObject{{"id", "42"}})});
    ApiRequests::getObjects();
    // Looked at right after the call, with no wait for an answer, so it is the call itself that
    // empties the list.
    EXPECT_TRUE(Place::ownersInfo().isEmpty());
}

TEST_F(CatalogueTest, WithoutABusyLoaderTheCallsThatShowOneAreSentAllTheSame)
{
    // sendCodeToPhone is one of the calls that show a loader, so it would be the one to fail if a
    // loader were required for sending.
    ApiRequests::setBusyLoader(nullptr);
    EXPECT_EQ(sentBy([] { ApiRequests::sendCodeToPhone(); }).method, "SendCodeToPhone");
}

} // namespace
