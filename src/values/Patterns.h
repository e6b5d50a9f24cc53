#pragma once

#include <QString>

namespace app {

// Placeholders that code fills in translated texts and settings.
class Patterns
{
public:
    inline static const QString AMOUNT = QStringLiteral("[%AMOUNT%]");
    inline static const QString CITY = QStringLiteral("[%CITY%]");
    inline static const QString CLIENT_ID = QStringLiteral("[%CLIENT_ID%]");
    inline static const QString CODE = QStringLiteral("[%CODE%]");
    inline static const QString CURRENCY = QStringLiteral("[%CURRENCY%]");
    inline static const QString DATE = QStringLiteral("[%DATE%]");
    inline static const QString DAYS = QStringLiteral("[%DAYS%]");
    inline static const QString DELIVERY = QStringLiteral("[%DELIVERY%]");
    inline static const QString HOURS = QStringLiteral("[%HOURS%]");
    inline static const QString INVITATION_URL = QStringLiteral("[%INVITATION_URL%]");
    inline static const QString MODIFIER = QStringLiteral("[%MODIFIER%]");
    inline static const QString NAME = QStringLiteral("[%NAME%]");
    inline static const QString ORDER_ID = QStringLiteral("[%ORDER_ID%]");
    inline static const QString OWNER_ID = QStringLiteral("[%OWNER_ID%]");
    inline static const QString POINT = QStringLiteral("[%POINT%]");
    inline static const QString PRICE = QStringLiteral("[%PRICE%]");
    inline static const QString VALUE = QStringLiteral("[%VALUE%]");
    inline static const QString VERSION = QStringLiteral("[%VERSION%]");
    inline static const QString WEIGHT = QStringLiteral("[%WEIGHT%]");

    // Not a placeholder: the prefix of the "params" of an order-review push message.
    inline static const QString ORDER_REVIEW = QStringLiteral("review_");

    // Fills the first occurrence of the placeholder only; a text that holds it twice
    // is filled by two calls in a row. A text without it comes back unchanged.
    static QString replaceFirst(QString text, const QString& placeholder, const QString& value);
};

} // namespace app
