#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

namespace app {

// A section of the menu.
struct CategoryObject
{
    // Tells sections from products in a mixed list.
    static constexpr int ELEMENT_TYPE = 1;

    CategoryObject() = default;
    explicit CategoryObject(const QJsonValue& source);

    // The record as operation events carry it, with its ELEMENT_TYPE.
    QVariantMap toVariant() const;

    QString id;
    QString externalId;
    QString name;    // translation key
    QString preview; // image id
};

} // namespace app
