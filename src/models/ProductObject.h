#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QtNumeric>

#include <optional>

namespace app {

// A product of the menu, or a present.
struct ProductObject
{
    // Tells products from sections in a mixed list.
    static constexpr int ELEMENT_TYPE = 2;

    ProductObject() = default;
    explicit ProductObject(const QJsonValue& source);

    QString id;
    QString externalId;
    QString name;        // translation key
    QString description; // translation key
    bool hasModifiers = false;
    double price = qQNaN();
    double priceFrom = qQNaN(); // lowest price among the variants
    double lPrice = qQNaN();    // price in loyalty points
    qint32 amount = 0;
    QString preview;  // image id
    QString standard; // image id
    bool isPresent = false;
    double weight = qQNaN();
    double fats = qQNaN();
    double carbs = qQNaN();
    double farbs = qQNaN();
    double energy = qQNaN();
    QString parent;                     // section id, absent when the source has none
    std::optional<QJsonArray> multiple; // variants of the product grouped by name
    QString multipleId;
    double oldPrice = qQNaN();            // crossed-out price
    std::optional<QJsonArray> properties; // property ids
    QString recommended;                  // product id
    bool isComplicatedToOrder = false;
    qint32 cookingTime = 0;
};

} // namespace app
