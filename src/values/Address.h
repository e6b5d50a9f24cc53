#pragma once

#include <QString>

namespace app {

// Keys of the address inputs of the order forms; a form marks the named input as wrong.
class Address
{
public:
    inline static const QString CITY = QStringLiteral("city");
    inline static const QString STREET = QStringLiteral("street");
    inline static const QString HOUSE = QStringLiteral("house");
    inline static const QString ENTRANCE = QStringLiteral("entrance");
    inline static const QString FLOOR = QStringLiteral("floor");
    inline static const QString FLAT = QStringLiteral("flat");
    inline static const QString POINT = QStringLiteral("point");
};

} // namespace app
