#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace app {

// A street or an area of a city.
struct InCityObject
{
    InCityObject() = default;
    explicit InCityObject(const QJsonValue& source);

    // {"id", "name", "cityId"}, as the state file and the order requests send it.
    QJsonObject toJson() const;

    QString id = QStringLiteral("");
    QString name = QStringLiteral("");
    QString cityId;
};

} // namespace app
