#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace demo {

// What the server sends back for one call: an HTTP status and a body text.
struct Answer
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";

    // The usual reply {"resultCode", "data"}; without data only the code.
    static Answer reply(const QString& resultCode, const QJsonValue& data = QJsonValue::Undefined);
    // Any JSON value as the whole body ("null", "0", "{}").
    static Answer json(const QJsonValue& value);
    // A body that is not JSON.
    static Answer text(const QByteArray& body);
    static Answer httpError(int status, const QString& reason);

    // The reply's result code when the body is a reply, else null.
    QString resultCode() const;
};

} // namespace demo
