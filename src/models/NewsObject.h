#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

namespace app {

// A news item.
struct NewsObject
{
    NewsObject() = default;
    explicit NewsObject(const QJsonValue& source);
    // From the record operation events and list items carry.
    static NewsObject fromVariant(const QVariant& record)
    {
        return NewsObject(QJsonValue::fromVariant(record));
    }

    // The record as operation events carry it.
    QVariantMap toVariant() const;

    QString id = QStringLiteral("");
    QString name = QStringLiteral("");
    QString description = QStringLiteral("");
    QString preview;   // image id
    QString standard;  // image id
    QString dateStart; // UTC timestamp text
    QString dateEnd;   // UTC timestamp text
};

} // namespace app
