#pragma once

#include <QString>

namespace app {

// Keys of the contact inputs of the order forms.
class Personal
{
public:
    inline static const QString NAME = QStringLiteral("name");
    inline static const QString PHONE = QStringLiteral("phone");
};

} // namespace app
