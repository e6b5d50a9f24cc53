#pragma once

#include <QString>

namespace app {

// Service names of the server, compared exactly.
class ApiService
{
public:
    inline static const QString ALFABANK = QStringLiteral("AlfaBankService");
    inline static const QString ANALYTICS = QStringLiteral("AnaliticsService");
    inline static const QString SBERBANK = QStringLiteral("SberbankService");
    inline static const QString CLIENT_AUTH = QStringLiteral("ClientAuthService");
    inline static const QString CLIENT_USER = QStringLiteral("ClientUserService");
    inline static const QString NOTIFICATION = QStringLiteral("NotificationService");
    inline static const QString ORDER = QStringLiteral("OrderService");
    inline static const QString PAYMENT = QStringLiteral("PaymentService");
    inline static const QString PUSH_MESSAGE = QStringLiteral("PushMessageService");
    inline static const QString POLYGON = QStringLiteral("PolygonService");
};

} // namespace app
