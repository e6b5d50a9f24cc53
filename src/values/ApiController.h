#pragma once

#include <QString>

namespace app {

// Controller names of the server; they travel in the same "service" field as services.
class ApiController
{
public:
    inline static const QString ADDRESS = QStringLiteral("AddressController");
    inline static const QString AUTH = QStringLiteral("AuthController");
    inline static const QString FEEDBACK = QStringLiteral("FeedbackController");
    inline static const QString CLIENT = QStringLiteral("ClientController");
    inline static const QString LOYALTY = QStringLiteral("LoyaltyController");
    inline static const QString NOTIFICATION = QStringLiteral("NotificationController");
    inline static const QString ORDER = QStringLiteral("OrderController");
    inline static const QString OWNER = QStringLiteral("OwnerController");
    inline static const QString PROFILE = QStringLiteral("ProfileController");
};

} // namespace app
