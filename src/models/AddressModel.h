#pragma once

#include "models/InCityObject.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>

namespace app {

// A delivery address; its city is the guest's selected city.
struct AddressModel
{
    AddressModel() = default;
    explicit AddressModel(const QJsonValue& source);

    // Every field under its own name, the street nested; absent texts as null.
    QJsonObject toJson() const;

    QString id;
    QString created;
    InCityObject street;
    QString house;
    QString intercom; // the door-phone code
    QString entrance;
    QString floor;
    QString flat;
};

} // namespace app

Q_DECLARE_METATYPE(app::AddressModel)
