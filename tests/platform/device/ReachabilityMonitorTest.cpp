/*
 * Points the monitor at a small HTTP server on this machine, or at a port where nobody listens,
 * and checks its reports. The server and the monitor share the test's event loop, so neither makes
 * progress until the test waits.
 */
#include "platform/device/ReachabilityMonitor.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using platform::ReachabilityMonitor;

namespace {

// Answers every connection with a bare HTTP 204, then closes it.
class TinyHttpServer : public QTcpServer
{
public:
    TinyHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several connections, so all that are pending are taken.
            while (QTcpSocket* socket = nextPendingConnection()) {
                // With the socket as context the handler goes away together with it.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
    }
};

// Listening without a port lets the system choose a free one. The probe closes on return, so
// connections to that port are then refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

TEST(ReachabilityMonitor, ReportsAnAnsweringAddressAsReachable)
{
    TinyHttpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    ReachabilityMonitor monitor(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())));
    QSignalSpy reports(&monitor, &ReachabilityMonitor::statusReported);
    // Until a probe has been answered, the address counts as unavailable.
    EXPECT_FALSE(monitor.isAvailable());
    monitor.start();
    ASSERT_TRUE(reports.wait(5000));
    EXPECT_TRUE(reports.first().first().toBool());
    EXPECT_TRUE(monitor.isAvailable());
}

TEST(ReachabilityMonitor, ProbesAgainWhileUnreachableAndNoticesTheComeBack)
{
    const quint16 port = closedPort();
    ReachabilityMonitor monitor(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), 100);
    QSignalSpy reports(&monitor, &ReachabilityMonitor::statusReported);
    monitor.start();
    ASSERT_TRUE(reports.wait(5000));
    EXPECT_FALSE(reports.first().first().toBool());

    // The server starts only after the first failure was reported, and on the same port, so only a
    // further probe can find it.
    TinyHttpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.isAvailable(); }, 15000));
    EXPECT_TRUE(reports.last().first().toBool());
}

TEST(ReachabilityMonitor, AStoppedMonitorReportsNothing)
{
    ReachabilityMonitor monitor(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())), 50);
    QSignalSpy reports(&monitor, &ReachabilityMonitor::statusReported);
    monitor.start();
    monitor.stop();
    // The loop runs for a while, so that a probe begun by start() would have time to report.
    QTest::qWait(200);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_FALSE(monitor.isRunning());
}
