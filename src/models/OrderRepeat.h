#pragma once

#include "models/CartObject.h"

#include <QJsonObject>
#include <QList>

namespace app {

// What repeating a past order (a record of the order details answer) puts into the cart.
class OrderRepeat
{
public:
    OrderRepeat() = delete;

    // The menu's id of an ordered product: its external id, else its id, mapped to the
    // internal one while a catalogue system feeds the menu.
    static QString internalProductId(const QJsonValue& ordered);
    // The order was made in the menu's sync system and lists products, each of them still in
    // the menu and without modifiers.
    static bool isRepeatable(const QJsonObject& order);
    // Some ordered product has left the menu.
    static bool menuLacksAny(const QJsonObject& order);
    // One line per menu product at today's menu price, the amounts of a product listed more
    // than once added up, in the order of first listing; products the menu lacks are left out.
    static QList<CartObject> cartLines(const QJsonObject& order);
};

} // namespace app
