/*
 * Exercises the demo bank over real HTTP: API calls hand out the payment form's address, the
 * form's buttons post to the bank's paths, and the answers redirect to the shop's pages. A payment
 * changes what later API calls about the same order return, so the order of requests within a test
 * matters. The client leaves redirects unfollowed, which lets a test read the status and Location
 * itself.
 */
#include "DemoServer.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

struct Reply
{
    int status = 0;
    QString location;
    QByteArray body;
};

// The bank's pages and payment calls as a client that follows no redirect sees them.
class BankPagesTest : public ::testing::Test
{
protected:
    // Port 0 asks the system for a free port, so test runs do not compete for a fixed one. A
    // result of 0 would mean that listening failed.
    void SetUp() override { ASSERT_NE(server.listen(0), 0); }

    Reply send(const QString& verb, const QString& path, const QByteArray& body = {},
               const QByteArray& type = "text/plain")
    {
        QNetworkRequest request(QUrl(server.baseUrl() + path));
        // Without this the client could follow a 302 and report the target page's status instead.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        QNetworkReply* reply = client.sendCustomRequest(request, verb.toLatin1(), body);
        // The spy can be attached after sending, because the reply finishes from the event loop,
        // which next runs inside wait.
        QSignalSpy done(reply, &QNetworkReply::finished);
        EXPECT_TRUE(done.wait(5000));
        // Deletion is deferred to the event loop, so the reply can still be read in the return
        // statement below.
        reply->deleteLater();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                QString::fromUtf8(reply->rawHeader("Location")), reply->readAll()};
    }

    // The result code and data of a call about the order.
    std::pair<QString, QJsonObject> call(const QString& service, const QString& method,
                                         const QString& orderId = QStringLiteral("1001"))
    {
        // One instant feeds both time and timestamp, so the two fields of the envelope agree.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QJsonObject data{{"lang", "en_US"},
                               {"time", QString::number(now.toMSecsSinceEpoch()) + ".0007"},
                               {"timestamp", now.toString("yyyy-MM-dd HH:mm:ss")},
                               {"timezoneOffset", 0},
                               {"clientInfo", "{}"},
                               {"orderId", orderId}};
        const QJsonObject body{{"service", service},
                               {"method", method},
                               {"uid", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"},
                               {"data", data},
                               {"isSigned", false}};
        const QJsonObject reply =
            QJsonDocument::fromJson(
                send("POST", "/api/", QJsonDocument(body).toJson(), "application/json").body)
                .object();
        return {reply.value("resultCode").toString(), reply.value("data").toObject()};
    }

    demo::DemoServer server;
    QNetworkAccessManager client;
};

} // namespace

TEST_F(BankPagesTest, TheFormsButtonsLeadToTheirAddressesAndPayEndsWhatCanBeDone)
{
    EXPECT_EQ(call("AlfaBankService", "GetPaymentInfo").second.value("can_pay"), true);
    const auto [formCode, form] = call("AlfaBankService", "GetPaymentForm");
    ASSERT_EQ(formCode, "ps_alfabank_600");
    EXPECT_EQ(form.value("formUrl"), server.baseUrl() + "/pay/alfabank/1001");
    // The same order can be asked about through either bank's service; the prefix of the result
    // code follows the service.
    EXPECT_EQ(call("SberbankService", "RegistrationOrder").first, "ps_sberbank_600");
    const Reply page = send("GET", "/pay/alfabank/1001");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("action=\"/pay/alfabank/1001/pay\""));

    // The successful payment comes last, because it closes the order. The earlier rows show that
    // declining, failing, an unknown action and an unknown bank leave it payable.
    const struct
    {
        QString path;
        int status;
        QString location;
    } rows[] = {
        {"/pay/alfabank/1001/decline", 302, server.payments().failUrl()},
        {"/pay/alfabank/1001/error", 302, "/errors_ru.html?error=payment.errors"},
        {"/pay/alfabank/1001/refund", 404, ""},
        {"/pay/otherbank/1001/pay", 404, ""},
        {"/pay/alfabank/1001/pay", 302, server.payments().successUrl()},
    };
    EXPECT_EQ(call("PaymentService", "ChangePaySystem").first, "ps_300") << "not paid yet";
    for (const auto& row : rows) {
        const Reply reply = send("POST", row.path);
        EXPECT_EQ(reply.status, row.status) << row.path.toStdString();
        EXPECT_EQ(reply.location, row.location) << row.path.toStdString();
    }
    const QJsonObject paid = call("AlfaBankService", "GetPaymentInfo").second;
    // The whole object is compared, so a paid order reports these two fields and nothing else.
    EXPECT_EQ(paid, (QJsonObject{{"can_pay", false}, {"status", 0}}));
    EXPECT_EQ(call("AlfaBankService", "GetPaymentForm").first, "ps_alfabank_601");
    EXPECT_EQ(call("PaymentService", "ChangePaySystem").first, "ps_301");
    // With answer=none the payment is still carried out, but the reply is 204 without a redirect.
    // The next call confirms it by reading status 0 for order 1002.
    EXPECT_EQ(send("POST", "/pay/sberbank/1002/pay?answer=none").status, 204) << "the scripted form goes on";
    EXPECT_EQ(call("SberbankService", "GetPaymentInfo", "1002").second.value("status"), 0);
}

TEST_F(BankPagesTest, TheFormsAddressesFollowTheOptionsAndTheReturnsAreKept)
{
    // Set before the form is requested, since the options shape both the address and the fields of
    // that answer.
    server.payments().setFormOptions({.scripted = true, .returnUrl = true, .emptyAddresses = true});
    const QJsonObject form = call("SberbankService", "GetPaymentForm").second;
    const QUrl formUrl(form.value("formUrl").toString());
    EXPECT_EQ(QUrlQuery(formUrl).queryItemValue("via"), "script");
    // The return address is itself a URL carried inside a query, so it is percent-encoded and
    // needs full decoding before the comparison.
    EXPECT_EQ(QUrlQuery(formUrl).queryItemValue("returnUrl", QUrl::FullyDecoded),
              server.payments().successUrl());
    EXPECT_EQ(form.value("successUrl"), "");
    EXPECT_EQ(form.value("failUrl"), "");
    EXPECT_TRUE(send("GET", formUrl.path() + "?" + formUrl.query()).body.contains("onclick=\"go(this)\""));

    EXPECT_EQ(send("GET", "/payment/success?orderId=1001").status, 200);
    EXPECT_EQ(send("GET", "/payment/fail").status, 200);
    EXPECT_EQ(send("GET", "/errors_ru.html?error=payment.errors").status, 200);
    // Three pages were opened, but the list holds the success and fail returns alone, in order of
    // arrival and with their queries. The error page is served without being recorded.
    EXPECT_EQ(server.bankPages().plainReturns(),
              (QList<QUrl>{QUrl(server.payments().successUrl() + "?orderId=1001"),
                           QUrl(server.payments().failUrl())}));
}
