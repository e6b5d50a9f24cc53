#pragma once

#include <QJsonValue>
#include <QString>

namespace common {

// Debug output of requests and answers never shows credentials: the values of the keys
// that hold them are replaced, at any depth.
class LogRedaction
{
public:
    LogRedaction() = delete;

    static inline const QString MASK = QStringLiteral("***");

    // "token", "refreshToken", "session", "signature" and the PIN ("password").
    static bool isSecretKey(const QString& key);

    static QJsonValue redact(const QJsonValue& value);

    // The redacted value as compact JSON text.
    static QString text(const QJsonValue& value);
};

} // namespace common
