#pragma once

#include <QString>

namespace app {

// Kinds of the home page's blocks, as the account data lists them in "mainContent".
class ContentTypes
{
public:
    inline static const QString NEWS = QStringLiteral("news");
    inline static const QString MY_LOYALTIES = QStringLiteral("myLoyalties");
    inline static const QString PRESENTS = QStringLiteral("presents");
    inline static const QString FIRST_PRESENT = QStringLiteral("firstPresent");
    inline static const QString MENU = QStringLiteral("menu");
    inline static const QString SHARE = QStringLiteral("share");
    inline static const QString AUTH = QStringLiteral("auth");
    inline static const QString BIRTHDAY = QStringLiteral("birthday");
};

} // namespace app
