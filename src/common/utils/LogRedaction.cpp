/*
 * Turns a JSON value into log text: text first runs redact over the whole tree and serializes only
 * the masked copy, so the caller's own value keeps its real contents. redact calls itself for
 * nested values and asks isSecretKey about the object keys it meets.
 */
#include "common/utils/LogRedaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace common {

bool LogRedaction::isSecretKey(const QString& key)
{
    static const QStringList secrets{"token", "refreshToken", "session", "signature", "password"};
    return secrets.contains(key, Qt::CaseInsensitive);
}

QJsonValue LogRedaction::redact(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // The key decides before the value is looked at, so a whole object or list under a secret
        // key is masked: {"session":{"id":7}} becomes {"session":"***"}.
        for (auto it = object.begin(); it != object.end(); ++it)
            *it = isSecretKey(it.key()) ? QJsonValue(MASK) : redact(*it);
        return object;
    }
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue& item : value.toArray())
            list.append(redact(item));
        return list;
    }
    return value;
}

QString LogRedaction::text(const QJsonValue& value)
{
    const QJsonValue redacted = redact(value);
    if (redacted.isObject())
        return QString::fromUtf8(QJsonDocument(redacted.toObject()).toJson(QJsonDocument::Compact));
    if (redacted.isArray())
        return QString::fromUtf8(QJsonDocument(redacted.toArray()).toJson(QJsonDocument::Compact));
    // QJsonDocument holds only an object or a list, so a bare text or number goes through
    // QVariant.
    return redacted.toVariant().toString();
}

} // namespace common
