#pragma once

#include <QJsonValue>
#include <QString>

namespace app {

// A news item.
struct NewsObject
{
    NewsObject() = default;
    explicit NewsObject(const QJsonValue& source);

    QString id = QStringLiteral("");
    QString name = QStringLiteral("");
    QString description = QStringLiteral("");
    QString preview;   // image id
    QString standard;  // image id
    QString dateStart; // UTC timestamp text
    QString dateEnd;   // UTC timestamp text
};

} // namespace app
