/*
 * Drives VKapi against a small HTTP server on the loopback host, so that the request targets can
 * be compared exactly as sent. A test that makes calls runs useServer first, sets the reply, and
 * then uses callAndWait to sign in, make the call and collect what the callback received. The
 * server keeps the targets, and lastQuery splits the newest one into pairs. The deployment
 * settings are shared by the whole process, so the fixture resets them before and after each test.
 */
#include "utils/socials/VKapi.h"

#include "values/Deployment.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using app::Deployment;
using app::VKapi;

namespace {

// Answers every GET on the loopback host with one fixed reply and keeps the request targets.
class LoopbackHttp : public QObject
{
public:
    // No port is given, so the system picks a free one; origin() reads it back for the settings.
    LoopbackHttp()
    {
        mServer.listen(QHostAddress::LocalHost);
        connect(&mServer, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = mServer.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                mBuffer += socket->readAll();
                // A request may arrive in pieces, so nothing is answered before the blank line
                // that ends the headers. The buffer belongs to the server and not to the socket,
                // so requests have to come one at a time.
                if (!mBuffer.contains("\r\n\r\n"))
                    return;
                // The request line reads "GET /path HTTP/1.1", so the word at index 1 is the
                // target, still percent-encoded.
                targets.append(QString::fromLatin1(mBuffer.split(' ').value(1)));
                mBuffer.clear();
                socket->write("HTTP/1.1 " + status +
                              "\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }

    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(mServer.serverPort()); }

    // Status and body are read when a request arrives, so a test must set them before it makes the
    // call.
    QByteArray status = "200 OK";
    QByteArray body;
    QStringList targets;

private:
    QTcpServer mServer;
    QByteArray mBuffer;
};

// The encoded %2B makes the token t0k+en, which shows both that it is decoded on reading and that
// it is encoded again on sending.
const QString REDIRECT_FRAGMENT = "#access_token=t0k%2Ben&expires_in=0&user_id=77";

class VKapiTest : public testing::Test
{
protected:
    void SetUp() override { Deployment::reset(); }
    void TearDown() override { Deployment::reset(); }

    // Points the method host at the loopback server.
    void useServer()
    {
        // Starts from the settings in force and replaces one key, so the other hosts and values
        // stay as they were.
        QJsonObject settings = Deployment::settings();
        QJsonObject socials = settings.value("socials").toObject();
        socials.insert("vkApiHost", server.origin());
        settings.insert("socials", socials);
        ASSERT_TRUE(file.open());
        file.write(QJsonDocument(settings).toJson());
        // Closing flushes the text to disk before load opens the file by its name. The temporary
        // file itself stays until the fixture is destroyed.
        file.close();
        ASSERT_TRUE(Deployment::load(file.fileName()));
    }

    // Signs in, calls, and waits until the answer has been handled.
    QList<QJsonObject> callAndWait(const std::function<void(VKapi&)>& callMethod)
    {
        VKapi api("123", "wall");
        EXPECT_TRUE(api.isSuccess(QUrl(VKapi::redirectAddress() + REDIRECT_FRAGMENT)));
        QList<QJsonObject> results;
        api.setCallback([&](const QJsonObject& result) { results.append(result); });
        // The spy is attached before the call is made, so the finished signal cannot slip past it.
        // The manager is found as a child object of api.
        QSignalSpy answered(api.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
        callMethod(api);
        EXPECT_TRUE(answered.wait(5000));
        return results;
    }

    // The query is taken in its encoded form, because a decoded %26 would split one value into two
    // pairs.
    QUrlQuery lastQuery() const { return QUrlQuery(QUrl(server.targets.last()).query(QUrl::FullyEncoded)); }

    LoopbackHttp server;
    QTemporaryFile file;
};

} // namespace

TEST_F(VKapiTest, JoinsPermissionNamesWithCommas)
{
    EXPECT_EQ(VKapi::addPermissions({VKapi::PERMISSION_WALL, VKapi::PERMISSION_GROUPS,
                                     VKapi::PERMISSION_OFFLINE, VKapi::PERMISSION_PHOTOS}),
              "wall,groups,offline,photos");
    EXPECT_EQ(VKapi::addPermissions({VKapi::PERMISSION_PLUS_256}), "+256");
    EXPECT_EQ(VKapi::addPermissions({}), "");
}

TEST_F(VKapiTest, AuthorisationAddressHasItsPairsInOrder)
{
    const VKapi api("123", VKapi::addPermissions({"wall", "groups", "offline", "photos"}));
    // Comparing the whole text pins the order of the pairs as well as the encoding, such as %2C
    // for the commas in scope. The version is 5.62 unless a third constructor argument replaces
    // it.
    EXPECT_EQ(api.buildAuthRequest(),
              "https://oauth.vk.com/authorize?client_id=123&display=page"
              "&redirect_uri=https%3A%2F%2Foauth.vk.com%2Fblank.html"
              "&scope=wall%2Cgroups%2Coffline%2Cphotos&response_type=token&v=5.62&revoke=1");
    EXPECT_EQ(VKapi("1", "wall", "5.131").version(), "5.131");
}

TEST_F(VKapiTest, ReadsTheTokenAndUserFromTheRedirect)
{
    VKapi api("123", "wall");
    EXPECT_FALSE(api.isSuccess(QUrl("https://oauth.vk.com/authorize?client_id=123")));
    EXPECT_TRUE(api.token().isEmpty());

    EXPECT_TRUE(api.isSuccess(QUrl(VKapi::redirectAddress() + REDIRECT_FRAGMENT)));
    EXPECT_EQ(api.token(), "t0k+en");
    EXPECT_EQ(api.userId(), "77");

    // A refusal still lands on the redirect page, with an error in place of the token.
    VKapi refused("123", "wall");
    // isSuccess is true for a refusal too, so a caller has to look at the token to tell the two
    // apart.
    EXPECT_TRUE(
        refused.isSuccess(QUrl(VKapi::redirectAddress() + "#error=access_denied&error_reason=user_denied")));
    EXPECT_EQ(refused.token(), "");
    EXPECT_EQ(refused.userId(), "");
}

TEST_F(VKapiTest, JoinKeepsAGroupIdWithAmpersandInsideItsValue)
{
    useServer();
    server.body = R"({"response": 1})";
    // Sent unencoded, this id would add an owner_id parameter of its own. Encoded, the query keeps
    // three pairs: group_id, access_token and v.
    const QList<QJsonObject> results = callAndWait([](VKapi& api) { api.joinGroup("1&owner_id=2"); });

    EXPECT_TRUE(server.targets.last().startsWith("/method/groups.join?group_id=1%26owner_id%3D2&"));
    const QUrlQuery query = lastQuery();
    EXPECT_EQ(query.queryItems().size(), 3);
    EXPECT_EQ(query.queryItemValue("group_id", QUrl::FullyDecoded), "1&owner_id=2");
    EXPECT_EQ(query.queryItemValue("access_token", QUrl::FullyDecoded), "t0k+en");
    EXPECT_EQ(query.queryItemValue("v"), "5.62");
    ASSERT_EQ(results.size(), 1);
    // The callback gets the group id in its plain form, and the user id from the redirect as
    // clientId.
    EXPECT_EQ(
        results[0],
        QJsonObject(
            {{"operation", "groups.join"}, {"clientId", "77"}, {"groupId", "1&owner_id=2"}, {"result", 1}}));
}

TEST_F(VKapiTest, WallPostEncodesTheMessageAndLeavesOutEmptyAttachments)
{
    useServer();
    server.body = R"({"response": {"post_id": 5}})";
    const QList<QJsonObject> results = callAndWait([](VKapi& api) { api.postOnWall("Заходи & ешь"); });

    EXPECT_EQ(server.targets.last(),
              "/method/wall.post?owner_id=77"
              "&message=%D0%97%D0%B0%D1%85%D0%BE%D0%B4%D0%B8%20%26%20%D0%B5%D1%88%D1%8C"
              "&access_token=t0k%2Ben&v=5.62");
    ASSERT_EQ(results.size(), 1);
    // The result is 0 although the post went through, because the response here is an object and
    // not a number.
    EXPECT_EQ(results[0], QJsonObject({{"operation", "wall.post"}, {"clientId", "77"}, {"result", 0}}));

    callAndWait([](VKapi& api) { api.postOnWall("Hi", "https://example.com/app?x=1"); });
    const QUrlQuery query = lastQuery();
    // Index 2 is the place after owner_id and message, where attachments appears once it has a
    // value.
    EXPECT_EQ(query.queryItems().at(2).first, "attachments");
    EXPECT_EQ(query.queryItemValue("attachments", QUrl::FullyDecoded), "https://example.com/app?x=1");
}

TEST_F(VKapiTest, AFailedRequestReportsNothing)
{
    useServer();
    server.status = "500 Internal Server Error";
    // This body would give the result 1, so the empty list shows that the HTTP status alone keeps
    // the callback from running.
    server.body = R"({"response": 1})";
    EXPECT_TRUE(callAndWait([](VKapi& api) { api.joinGroup("5"); }).isEmpty());
}

TEST_F(VKapiTest, ResultIsTheIntegerResponseOrZero)
{
    // A number is cut to its whole part, so 7.9 gives 7. The text "1", an object, a missing
    // response and unreadable JSON give 0, so 0 by itself does not prove that a call failed.
    const std::pair<QByteArray, int> table[] = {
        {R"({"response": 1})", 1},
        {R"({"response": 7.9})", 7},
        {R"({"error": {"error_code": 5}})", 0},
        {R"({"response": "1"})", 0},
        {R"({"response": {"post_id": 3}})", 0},
        {"not json", 0},
        {"", 0},
    };
    for (const auto& [answer, result] : table)
        EXPECT_EQ(VKapi::resultOf(answer), result) << answer.constData();
}
