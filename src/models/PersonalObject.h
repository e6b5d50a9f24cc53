#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace app {

// The contact of an order.
struct PersonalObject
{
    PersonalObject() = default;
    explicit PersonalObject(const QJsonValue& source);

    // {"phone", "name"}, the phone as it is held (without the country prefix).
    QJsonObject toJson() const;

    QString phone = QStringLiteral(""); // without the country prefix
    QString name = QStringLiteral("");
};

} // namespace app
