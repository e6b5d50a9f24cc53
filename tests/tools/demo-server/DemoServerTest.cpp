/*
 * Posts API envelopes to a running demo server and checks how it refuses, routes and answers them.
 * A call first has to pass the envelope check, failing which it gets a 400. It is then answered by
 * a scripted answer if one is waiting, or else by a service or a fixture, and by a 404 when none
 * fits. The tests read the HTTP reply and, for refusals and routing, the server's log of the
 * calls. Each test has its own server, so scripts, orders and log entries do not carry over.
 */
#include "DemoServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using demo::Answer;
using demo::DemoServer;

namespace {

// A reply that is not a JSON object leaves the object empty, so refusals are judged by the status.
struct Exchange
{
    int status = 0;
    QJsonObject reply;
};

QJsonObject wellFormed(const QString& service, const QString& method, const QJsonObject& fields = {})
{
    // Read once, so that time and timestamp describe the same instant; the server refuses a pair
    // that disagrees.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonObject data{{"lang", "en_US"},
                     {"time", QString::number(now.toMSecsSinceEpoch()) + ".0007"},
                     {"timestamp", now.toString("yyyy-MM-dd HH:mm:ss")},
                     {"timezoneOffset", -180},
                     {"clientInfo", R"({"os":"Linux"})"}};
    // The caller's fields go in last and replace a default of the same name.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        data.insert(it.key(), it.value());
    return {{"service", service},
            {"method", method},
            {"uid", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"},
            {"data", data},
            {"isSigned", false}};
}

class DemoServerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(server.listen(0), 0); }

    Exchange post(const QJsonObject& body)
    {
        QNetworkRequest request(QUrl(server.apiUrl()));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = client.post(request, QJsonDocument(body).toJson());
        // The spy is attached before the event loop runs again, so the finished signal cannot be
        // missed.
        QSignalSpy done(reply, &QNetworkReply::finished);
        EXPECT_TRUE(done.wait(5000));
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                QJsonDocument::fromJson(reply->readAll()).object()};
    }

    DemoServer server;
    QNetworkAccessManager client;
};

} // namespace

TEST_F(DemoServerTest, RefusesCallsWhoseEnvelopeIsMalformed)
{
    using Change = std::function<void(QJsonObject & body, QJsonObject & data)>;
    // Each row spoils one thing in a body that is otherwise accepted, so a 400 can be put down to
    // that change. The token row shows that the key's presence counts, as its value is null.
    const QList<std::pair<const char*, Change>> rows{
        {"an extra body key", [](QJsonObject& body, QJsonObject&) { body.insert("extra", 1); }},
        {"a lower-case uid",
         [](QJsonObject& body, QJsonObject&) { body.insert("uid", body.value("uid").toString().toLower()); }},
        {"three digits after the dot",
         [](QJsonObject&, QJsonObject& data) {
             // The suffix .0007 becomes .000 when its last character is cut, leaving three digits
             // where four are expected.
             data.insert("time", data.value("time").toString().chopped(1));
         }},
        {"a timestamp of another instant",
         [](QJsonObject&, QJsonObject& data) { data.insert("timestamp", "2001-01-01 00:00:00"); }},
        {"an offset as text", [](QJsonObject&, QJsonObject& data) { data.insert("timezoneOffset", "-180"); }},
        {"clientInfo as an object",
         [](QJsonObject&, QJsonObject& data) { data.insert("clientInfo", QJsonObject{}); }},
        {"no lang", [](QJsonObject&, QJsonObject& data) { data.remove("lang"); }},
        {"an unsigned call with a token",
         [](QJsonObject&, QJsonObject& data) { data.insert("token", QJsonValue::Null); }},
        {"a signed call without signature",
         [](QJsonObject& body, QJsonObject&) { body.insert("isSigned", true); }},
    };
    for (const auto& [name, change] : rows) {
        SCOPED_TRACE(name);
        QJsonObject body = wellFormed("OrderController", "HideOrder");
        QJsonObject data = body.value("data").toObject();
        // The change receives the body and a separate copy of its data. The copy is written back
        // afterwards, so a change to data has to be made through the second argument.
        change(body, data);
        body.insert("data", data);
        EXPECT_EQ(post(body).status, 400);
        EXPECT_FALSE(server.log().last().accepted());
    }
    // The same call without a change passes, which shows that the refusals above come from the
    // changes and not from the call itself.
    EXPECT_EQ(post(wellFormed("OrderController", "HideOrder")).status, 200);
    EXPECT_TRUE(server.log().last().accepted());
}

TEST_F(DemoServerTest, AnswersByScriptThenServiceThenFixtureElseNotFound)
{
    // Scripted answers queue up for their method and each is used once, in the order given. Two
    // are queued here, so the third call falls through to the fixture.
    server.script("FeedbackController", "SendMessage", Answer::reply("first"));
    server.script("FeedbackController", "SendMessage", Answer::httpError(503, "busy"));
    EXPECT_EQ(post(wellFormed("FeedbackController", "SendMessage")).reply.value("resultCode"), "first");
    EXPECT_EQ(post(wellFormed("FeedbackController", "SendMessage")).status, 503);
    const Exchange fixture = post(wellFormed("FeedbackController", "SendMessage"));
    EXPECT_EQ(fixture.reply, (QJsonObject{{"resultCode", "fb_100"}, {"data", QJsonObject{}}}));
    EXPECT_EQ(post(wellFormed("NoService", "NoMethod")).status, 404);
    // The log records calls in order of arrival, including those that ended in an error.
    EXPECT_EQ(server.log().calls(),
              (QStringList{"FeedbackController/SendMessage", "FeedbackController/SendMessage",
                           "FeedbackController/SendMessage", "NoService/NoMethod"}));
    EXPECT_EQ(server.log().last().status, 404);
    EXPECT_EQ(server.log().at(0).resultCode, "first");
}

TEST_F(DemoServerTest, KeepsTheOrdersOfAGuestWhoIsNotSignedIn)
{
    const QJsonArray products{QJsonObject{{"id", "12"}, {"price", 150}, {"amount", 2}}};
    const Exchange created = post(wellFormed("OrderController", "CreateOrder",
                                             {{"products", products}, {"delivery", QJsonObject{{"id", 1}}}}));
    ASSERT_EQ(created.reply.value("resultCode"), "orc_400");
    const QJsonObject item = created.reply.value("data").toObject().value("item").toObject();
    // Two pieces at 150 make 300. The price comes back as text, while the delivery id stays a
    // number.
    EXPECT_EQ(item.value("price"), "300");
    EXPECT_EQ(item.value("deliveryId"), 1);

    // The id the server gave is the sole link to the order here, since no token is sent.
    const QString id = item.value("id").toString();
    const Exchange found = post(wellFormed("OrderService", "GetOrdersById", {{"orders", QJsonArray{id}}}));
    EXPECT_EQ(found.reply.value("resultCode"), "ors_800");
    // Hiding a known order and an unknown one both come back as ordinary replies; the result code
    // tells them apart.
    EXPECT_EQ(post(wellFormed("OrderController", "HideOrder", {{"orderId", id}})).reply.value("resultCode"),
              "orc_1000");
    EXPECT_EQ(
        post(wellFormed("OrderController", "HideOrder", {{"orderId", "nope"}})).reply.value("resultCode"),
        "orc_1001");
    // A check without products is refused with the code that also stands for too many units.
    EXPECT_EQ(post(wellFormed("OrderController", "CreateCheck", {{"products", QJsonArray{}}}))
                  .reply.value("resultCode"),
              "orc_301");
}

TEST_F(DemoServerTest, ChecksRefuseTooManyUnitsByProductAndTheRefusedHouse)
{
    // Ten units of one product are too many and nine are accepted, so these two lines sit on
    // either side of the limit. The error names product 101 alone, which shows that units are
    // counted per product and not over the whole order.
    const QJsonArray lines{QJsonObject{{"id", "101"}, {"amount", 10}},
                           QJsonObject{{"id", "102"}, {"amount", 9}}};
    const QJsonObject tooMany =
        post(wellFormed("OrderController", "CreateCheck", {{"products", lines}})).reply;
    EXPECT_EQ(tooMany.value("resultCode"), "orc_301");
    EXPECT_EQ(tooMany["data"]["errors"][0]["items"], (QJsonArray{"101"}));

    const QJsonArray one{QJsonObject{{"id", "101"}, {"amount", 1}}};
    // House 302 is refused with a code of its own. House 30, the beginning of that number, passes,
    // so a partial match must not count.
    const struct
    {
        QString house;
        QString code;
    } cases[] = {{"302", "orc_302"}, {"30", "orc_300"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            post(wellFormed("OrderController", "CreateCheck",
                            {{"products", one},
                             {"deliveryDetails", QJsonObject{{"address", QJsonObject{{"house", c.house}}}}}}))
                .reply.value("resultCode"),
            c.code);
}
