#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

namespace app {

// What the modifier pop-up hands its opener on apply: the product, the chosen options keyed
// by option product id ({"id", "amount", "price"} each, the price as the data gives it), the
// number of portions and the unit price of one portion with its options. It travels as the
// data of the pop-up's "APPLY" operation event, without a screen id.
struct ModifierSelection
{
    ModifierSelection() = default;
    // Read back from the event's data.
    explicit ModifierSelection(const QVariantMap& event);

    QVariantMap toEvent() const;
    // Puts the selection into the cart: a line of the product at its own menu price, keyed
    // by the option set, whose amount adds to a line of the same product and set.
    void addToCart() const;

    QString productId;
    QJsonObject modifiers;
    int amount = 1;
    double price = 0;
};

} // namespace app
