/*
 * Builds a notification line and writes it to a local socket in one blocking exchange, with no
 * event loop needed.
 */
#include "PushSender.h"

#include "NotificationDetails.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>

namespace demo {

namespace {
// Applies to connecting and to writing separately, so send can block for about four seconds.
constexpr int WAIT_MS = 2000;
} // namespace

std::optional<int> PushSender::kindNamed(const QString& name)
{
    if (name == "order-status")
        return NotificationDetails::ORDER_STATUS;
    if (name == "points")
        return NotificationDetails::BONUS;
    return std::nullopt;
}

QByteArray PushSender::line(int documentType, const QString& id)
{
    const QJsonObject payload{{"documentType", documentType}, {"params", id}};
    // Compact JSON has no line breaks, and one inside the id is escaped, so the final "\n" alone
    // ends the line.
    return "received foreground " + QJsonDocument(payload).toJson(QJsonDocument::Compact) + "\n";
}

bool PushSender::send(const QString& socketPath, const QByteArray& line)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(WAIT_MS))
        return false;
    const bool written = socket.write(line) == line.size() && socket.waitForBytesWritten(WAIT_MS);
    socket.disconnectFromServer();
    return written;
}

} // namespace demo
