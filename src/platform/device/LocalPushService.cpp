/*
 * Plays a push service inside the process: lines from a local socket, or direct calls to
 * deliver(), end as the notification signals of PushService. listen() opens the socket,
 * onConnection() cuts the incoming bytes into lines, deliverLine() parses one and deliver() picks
 * the signal. Registration succeeds only if setup() has stored settings by the time the queued
 * answer runs.
 */
#include "platform/device/LocalPushService.h"

#include "platform/device/PushLine.h"

#include <QGuiApplication>
#include <QLocalSocket>
#include <QTimer>
#include <QUuid>

namespace platform {

namespace {

// A file left by an ended app refuses the connection; a live server accepts it, normally well
// within the 200 ms.
bool someoneListens(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(200);
}

} // namespace

LocalPushService::LocalPushService(QObject* parent)
    : PushService(parent), mToken(QStringLiteral("local-") + QUuid::createUuid().toString(QUuid::Id128))
{
    // Must be set before listen(), which creates the socket with these access rights.
    mServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&mServer, &QLocalServer::newConnection, this, &LocalPushService::onConnection);
}

LocalPushService::~LocalPushService() = default;

void LocalPushService::setup(const PushSettings& settings)
{
    mSettings = settings;
}

PushAuthorisation LocalPushService::authorisationStatus() const
{
    switch (mPermissions.check(Permission::Notifications)) {
    case PermissionStatus::Granted:
        return PushAuthorisation::Authorised;
    case PermissionStatus::Denied:
        return PushAuthorisation::Denied;
    default:
        return PushAuthorisation::Unknown;
    }
}

void LocalPushService::requestAuthorisation()
{
    mPermissions.request(Permission::Notifications, [this](bool granted) {
        emit authorisationChanged(granted ? PushAuthorisation::Authorised : PushAuthorisation::Denied);
    });
}

void LocalPushService::registerDevice()
{
    // Answers from the event loop, after the caller has returned; the settings and the failure
    // flag are read at that moment.
    QTimer::singleShot(0, this, [this] {
        if (!mSettings || mRegistrationFails)
            emit registrationFailed();
        else
            emit registrationSucceeded(mToken);
    });
}

void LocalPushService::deliver(Delivery delivery, const QString& payload, std::optional<bool> foreground)
{
    const bool inFront = foreground.value_or(QGuiApplication::applicationState() == Qt::ApplicationActive);
    if (delivery == Delivery::Received)
        emit notificationReceived(payload, inFront);
    else
        emit notificationOpened(payload, inFront);
}

bool LocalPushService::deliverLine(QByteArrayView line)
{
    const std::optional<PushLine> push = PushLine::read(line);
    if (!push) {
        qWarning("push socket: dropped a line that is no notification");
        return false;
    }
    deliver(push->opened ? Delivery::Opened : Delivery::Received, push->payload, push->foreground);
    return true;
}

bool LocalPushService::listen(const QString& socketPath)
{
    // Closing first keeps the probe from finding this very server when listen() is called again
    // with the same path.
    mServer.close();
    if (someoneListens(socketPath))
        return false;
    // What is left there is a socket of an app that has ended.
    QLocalServer::removeServer(socketPath);
    return mServer.listen(socketPath);
}

void LocalPushService::onConnection()
{
    while (QLocalSocket* socket = mServer.nextPendingConnection()) {
        // Deletion is deferred, so the socket still exists when abort() returns inside the handler
        // below.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                // Room for 65536 bytes and the newline. A line one byte longer comes back without
                // its newline and ends the connection.
                const QByteArray line = socket->readLine(MAX_LINE_BYTES + 1);
                if (!line.endsWith('\n')) {
                    socket->abort(); // a line too long to be a notification
                    return;
                }
                deliverLine(line);
            }
            // An unfinished line of exactly 65536 bytes may still get its newline; with one more
            // byte it is already too long.
            if (socket->bytesAvailable() > MAX_LINE_BYTES)
                socket->abort();
        });
    }
}

} // namespace platform
