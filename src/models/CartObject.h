#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>

namespace app {

// One cart line, also the form in which lines travel in the check and order requests.
struct CartObject
{
    // Renderer kinds of `type`.
    inline static const QString TYPE_PRODUCT = QStringLiteral("product");
    inline static const QString TYPE_STEPS = QStringLiteral("steps");
    inline static const QString TYPE_LOYALTY_SYSTEM_PRESENT = QStringLiteral("loyaltySystemPresent");
    // The presentType of a loyalty step's present.
    inline static const QString PRESENT_TYPE_STEPS = QStringLiteral("steps");

    CartObject() = default;
    explicit CartObject(const QJsonValue& source);

    // The kind of a line with these fields, as `type` holds it for a line read from data.
    static QString typeOf(bool isPresent, const QString& presentType);

    // Every field under its own name; unset texts as null.
    QJsonObject toJson() const;

    QString id = QStringLiteral(""); // product id
    // Unit price: the product's price, a present's price in points, 0 for a step present.
    double price = 0;
    qint32 amount = 0;
    QString modifiersId; // key of the line's modifier set, empty for none
    bool isPresent = false;
    QString presentType; // "steps" for the present of a loyalty step
    QString type;        // "product", "steps" or "loyaltySystemPresent"
    qint32 stepId = 0;   // the loyalty step whose present the line is

    bool operator==(const CartObject&) const = default;
};

} // namespace app

Q_DECLARE_METATYPE(app::CartObject)
