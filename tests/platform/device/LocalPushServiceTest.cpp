/*
 * Listens on a local socket in a temporary folder and sends it lines as an outside program would.
 * Each line that reads as a notification becomes a received or an opened signal with the payload
 * and the foreground flag; the rest are dropped without stopping those that follow.
 */
#include "platform/device/LocalPushService.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::LocalPushService;

namespace {

class LocalPushServiceTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.listen(path)); }

    // Each call is a connection of its own, closed once the bytes are written; the service reads
    // them later, when the test waits on a spy.
    void send(const QByteArray& bytes)
    {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        ASSERT_TRUE(socket.waitForBytesWritten(1000));
        socket.disconnectFromServer();
    }

    // The order matters: path is built from folder, so folder has to be declared first.
    QTemporaryDir folder;
    const QString path = folder.filePath("push");
    LocalPushService service;
};

} // namespace

TEST_F(LocalPushServiceTest, SocketIsTheOwnersOnly)
{
    EXPECT_EQ(service.socketPath(), path);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The mask keeps the group's and the others' bits, and none of them may be set.
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions());

    // A second app does not take over a socket that is listened on.
    LocalPushService second;
    EXPECT_FALSE(second.listen(path));
}

TEST_F(LocalPushServiceTest, EachLineIsOneNotification)
{
    QSignalSpy received(&service, &LocalPushService::notificationReceived);
    QSignalSpy opened(&service, &LocalPushService::notificationOpened);
    send("received foreground {\"documentType\": 16, \"params\": 9}\n"
         "hello\n"
         "received foreground not json\n"
         "opened background {\"documentType\": 8, \"params\": \"review_1\"}\n");
    // The opened line is sent last, so once it arrives the three before it have been handled and
    // the count of received is final.
    ASSERT_TRUE(opened.wait(2000));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0], QVariantList({R"({"documentType": 16, "params": 9})", true}));
    EXPECT_EQ(opened[0], QVariantList({R"({"documentType": 8, "params": "review_1"})", false}));
}

TEST_F(LocalPushServiceTest, OverlongLineIsDropped)
{
    QSignalSpy received(&service, &LocalPushService::notificationReceived);
    send("received foreground " + QByteArray(LocalPushService::MAX_LINE_BYTES + 10, 'x') + "\n");
    // A short line over a second connection shows that the service still works after the drop.
    send("received foreground {}\n");
    ASSERT_TRUE(received.wait(2000));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0][0], "{}");
}
