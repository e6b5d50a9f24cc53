#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace demo {

// Plays the push provider of a phone run on the desktop: writes one notification line to the
// app's local push socket, as if a notification had arrived while the guest looks at the app.
// The app then asks this server for its details (NotificationDetails).
class PushSender
{
public:
    // "order-status" or "points"; nothing for another name.
    static std::optional<int> kindNamed(const QString& name);
    // The socket line of a received notification of that kind, for the message id.
    static QByteArray line(int documentType, const QString& id);
    // False when no app listens there or the line could not be written.
    static bool send(const QString& socketPath, const QByteArray& line);
};

} // namespace demo
