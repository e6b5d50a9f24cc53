#pragma once

#include <QString>

namespace app {

// Contact and social-network kinds: keys of a point's contacts and of the account's networks.
class Socials
{
public:
    inline static const QString VK = QStringLiteral("vk");
    inline static const QString OK = QStringLiteral("ok");
    inline static const QString FB = QStringLiteral("fb");
    inline static const QString SMS = QStringLiteral("sms");
    inline static const QString EMAIL = QStringLiteral("email");
    inline static const QString SITE = QStringLiteral("site");
    inline static const QString INSTAGRAM = QStringLiteral("instagram");
};

} // namespace app
