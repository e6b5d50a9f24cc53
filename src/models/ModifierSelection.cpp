/*
 * Carries a modifier choice through an event map and into the cart. toEvent and the map
 * constructor must agree on keys and value types, as a key known to one side alone is lost on the
 * way.
 */
#include "models/ModifierSelection.h"

#include "data/Cart.h"
#include "data/Place.h"
#include "values/Operations.h"

#include <cmath>

namespace app {

ModifierSelection::ModifierSelection(const QVariantMap& event)
    : productId(event.value(QStringLiteral("productId")).toString()),
      modifiers(event.value(QStringLiteral("modifiers")).toJsonObject()),
      amount(event.value(QStringLiteral("amount")).toInt()),
      price(event.value(QStringLiteral("price")).toDouble())
{
}

QVariantMap ModifierSelection::toEvent() const
{
    return {{QStringLiteral("operation"), Operations::APPLY},
            {QStringLiteral("productId"), productId},
            {QStringLiteral("modifiers"), modifiers},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("price"), price}};
}

void ModifierSelection::addToCart() const
{
    const ProductObject product(Place::getItem(productId, Place::PRODUCT_TYPE));
    CartObject line;
    line.id = product.id;
    // The selection's own price, which includes the options, is not used for the line. A NaN menu
    // price is stored as 0.
    line.price = std::isnan(product.price) ? 0 : product.price;
    line.amount = amount;
    line.modifiersId = Cart::getModifiersId(modifiers);
    Cart::setProduct(line);
}

} // namespace app
