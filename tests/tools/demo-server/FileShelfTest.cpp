/*
 * Runs a demo server inside the test and checks over HTTP how its file shelf answers: plain files,
 * folders zipped on request, planned failures, missing names and paths that climb out of the
 * folder. SetUp has to start the server first, because the addresses the tests build come from it.
 * Most requests go through fetch, which gives status and body; rawStatusLine speaks over a bare
 * socket where the path must arrive unaltered. Expected bytes come from the fixture folder that
 * the shelf itself serves.
 */
#include "DemoServer.h"
#include "support/Wait.h"

#include <QBuffer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <gtest/gtest.h>

namespace {

struct Fetched
{
    int status = 0;
    QByteArray body;
};

class FileShelfTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(server.listen(0), 0);
        server.files().setFolder(OVL_FIXTURES_DIR);
    }

    Fetched fetch(const QString& path)
    {
        QNetworkReply* reply = client.get(QNetworkRequest(QUrl(server.baseUrl() + path)));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000));
        // The status becomes 0 when no HTTP answer arrived, as the missing attribute converts to
        // 0; a timeout above therefore shows up in the caller's status check as well.
        const Fetched fetched{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              reply->readAll()};
        reply->deleteLater();
        return fetched;
    }

    // The status line of a request whose path goes out as written; the HTTP client would
    // take the ".." segments out.
    QByteArray rawStatusLine(const QByteArray& path)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(socket.waitForConnected(5000));
        // write only queues the bytes; they leave while qWaitFor below runs the event loop, which
        // is also what brings in the answer.
        socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray received;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The answer may come in pieces, so they are gathered until the first line end is
                // there.
                received += socket.readAll();
                return received.contains("\r\n");
            },
            testkit::WAIT_LIMIT_MS));
        return received.left(received.indexOf("\r\n"));
    }

    demo::DemoServer server;
    QNetworkAccessManager client;
};

QByteArray fixture(const QString& name)
{
    QFile file(OVL_FIXTURES_DIR "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entry of the archive; empty when it has none.
QByteArray unzipped(QByteArray archive, const QString& name)
{
    // QBuffer keeps a pointer to the array and QuaZip one to the buffer. The archive is taken by
    // value so that there is a modifiable copy which outlives both.
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    QuaZipFile entry(&zip);
    return entry.open(QIODevice::ReadOnly) ? entry.readAll() : QByteArray();
}

} // namespace

TEST_F(FileShelfTest, ServesFilesAndZipsFoldersOnTheFly)
{
    // The query is no part of the file's name: the bytes are those of dot.png, and the fetch is
    // counted under the bare name at the end of the test.
    EXPECT_EQ(fetch("/files/pictures/dot.png?time=1").body, fixture("pictures/dot.png"));

    Fetched zipped = fetch("/files/archives/menu-v2.zip");
    ASSERT_EQ(zipped.status, 200);
    QBuffer buffer(&zipped.body);
    QuaZip zip(&buffer);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    // The list has to match in order too, and a name in a subfolder carries its path.
    EXPECT_EQ(zip.getFileNameList(), (QStringList{"extra/notes.txt", "rc_menu.json"}));
    EXPECT_EQ(unzipped(zipped.body, "rc_menu.json"), fixture("archives/menu-v2/rc_menu.json"));

    EXPECT_EQ(server.files().fetchCount("pictures/dot.png"), 1);
}

TEST_F(FileShelfTest, AnswersFailuresMissingNamesAndEscapesWithTheirStatus)
{
    // The planned failure is used up by one fetch: 503 first, then 200 for the same name.
    server.files().failNext("pictures/dot.png", 503);
    EXPECT_EQ(fetch("/files/pictures/dot.png").status, 503);
    EXPECT_EQ(fetch("/files/pictures/dot.png").status, 200);
    EXPECT_EQ(fetch("/files/pictures/none.png").status, 404);
    // The second path spells its dots as %2E and climbs two levels, out of pictures and then out
    // of the shelf's folder.
    for (const char* escape : {"/files/../CMakeLists.txt", "/files/pictures/%2E%2E/%2E%2E/CMakeLists.txt"})
        EXPECT_EQ(rawStatusLine(escape), "HTTP/1.1 404 Not Found") << escape;

    // The name that was just answered with 404 is served once content has been put under it.
    server.files().put("pictures/none.png", "made by the test");
    EXPECT_EQ(fetch("/files/pictures/none.png").body, "made by the test");
}

TEST_F(FileShelfTest, SendsFilesOfAnUnsizedFolderWithoutTheirSizeAndThoseOfASlowOneWhole)
{
    const QByteArray body = fixture("pictures/photo.jpg");
    server.files().put("pictures/unsized/photo.jpg", body);
    server.files().put("pictures/slow/photo.jpg", body);

    // Requested directly because the headers are checked here, and fetch hands back only status
    // and body.
    QNetworkReply* reply = client.get(QNetworkRequest(QUrl(server.fileUrl("pictures/unsized/photo.jpg"))));
    ASSERT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000));
    EXPECT_EQ(reply->readAll(), body);
    EXPECT_FALSE(reply->hasRawHeader("Content-Length"));
    EXPECT_EQ(reply->rawHeader("Transfer-Encoding"), "chunked");
    reply->deleteLater();

    EXPECT_EQ(fetch("/files/pictures/slow/photo.jpg").body, body);
}

TEST_F(FileShelfTest, AZippedMenuNamesItsPicturesAtTheShelfsAddress)
{
    server.files().setFolder(QStringLiteral(":/demo/fixtures/files"));
    const QByteArray menu = unzipped(fetch("/files/menus/catalogue.zip").body, "rc_menu.json");
    EXPECT_FALSE(menu.contains("{files}"));
    // The address includes the port of this run, so the menu must have been filled in while
    // serving.
    const QByteArray picture = server.fileUrl("pictures/tall.png").toUtf8();
    ASSERT_TRUE(menu.contains(picture));
    EXPECT_EQ(fetch("/files/pictures/tall.png").status, 200);
}
