#pragma once

#include <QJsonValue>
#include <QString>

namespace app {

// A section of the menu.
struct CategoryObject
{
    // Tells sections from products in a mixed list.
    static constexpr int ELEMENT_TYPE = 1;

    CategoryObject() = default;
    explicit CategoryObject(const QJsonValue& source);

    QString id;
    QString externalId;
    QString name;    // translation key
    QString preview; // image id
};

} // namespace app
