/*
 * Sends notification lines from PushSender to the app's own push service through a local socket
 * path, and checks the text that arrives.
 */
#include "PushSender.h"

#include "platform/device/LocalPushService.h"
#include "support/Wait.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using demo::PushSender;

namespace {

TEST(PushSenderTest, WritesANotificationTheAppsSocketTakes)
{
    QTemporaryDir folder;
    // This only makes up a path; nothing is listening there until app.listen, so the first send
    // has to report failure.
    const QString path = folder.filePath("push");
    EXPECT_FALSE(PushSender::send(path, PushSender::line(256, "7001"))) << "no app listens yet";

    platform::LocalPushService app;
    ASSERT_TRUE(app.listen(path));
    QSignalSpy received(&app, &platform::PushService::notificationReceived);
    // Both names must be known, as the optional is dereferenced unchecked; an unknown name gives
    // nullopt, as the last check shows.
    for (const char* kind : {"order-status", "points"})
        ASSERT_TRUE(PushSender::send(path, PushSender::line(*PushSender::kindNamed(kind), "7001")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, testkit::WAIT_LIMIT_MS));
    EXPECT_EQ(received[0], QVariantList({R"({"documentType":256,"params":"7001"})", true}));
    EXPECT_EQ(received[1], QVariantList({R"({"documentType":1024,"params":"7001"})", true}));
    EXPECT_EQ(PushSender::kindNamed("review"), std::nullopt);
}

} // namespace
