#pragma once

#include "models/CartObject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace app {

// The guest's basket, in memory only: product lines and present lines, each keyed, the
// modifier sets chosen for products, and marks of products added from the
// recommendations. Every change of a line and every clearing is told to one listener.
class Cart
{
public:
    Cart() = delete;

    // A product line's key is its id, followed by its modifier-set key when the menu
    // product has modifiers (a product the menu lacks has none); every look-up by id and
    // set key follows the same rule. With a set key the amount is added to the line of the same
    // key; without one the line replaces it (its amount is absolute). A new line goes
    // last, or first with toTop. Amounts below 0 are stored as 0. Runs the change
    // callback, then the loyalty-step check.
    static void setProduct(const CartObject& line, bool toTop = false);
    // Replaces the present line of the same id, or appends it; runs the change callback.
    static void setPresent(const CartObject& line);
    // One unit more (or, for a negative step, less) of a present bought with points, on its own
    // present line of that unit price.
    static void stepPresent(const QString& id, double points, int step);
    // Empties the lines and the recommendation marks; runs the change callback.
    static void clear();
    // Drops the lines whose amount is 0 (kept until now so the guest can take them
    // back) with their recommendation marks. No change callback.
    static void removeZeroItems();
    // Drops the presents of loyalty steps. No change callback.
    static void removeStepPresents();

    // The product line of the key, else the present line of the key; 0 when none.
    static qint32 getAmountOf(const QString& id, const QString& modifiersId = QString());
    // Over every product line of the id, whatever its modifier set.
    static qint32 productAmountOf(const QString& id);
    // The present line of the id alone, whatever product line shares the id; 0 when none.
    static qint32 presentAmountOf(const QString& id);
    // The unit price with modifiers of the product line, else the present line's price.
    static double getPriceOf(const QString& id, const QString& modifiersId = QString());

    // The key of a modifier set ({modifier id: {"id", "amount", "price"}}): "_", then
    // "id:amount;" for each modifier in text order of the ids. Registers the set with
    // its unit price, replacing an earlier record of the key.
    static QString getModifiersId(const QJsonObject& modifiers);
    // The {"id", "amount", "price"} items of a registered set; empty when unknown.
    static QJsonArray getModifiers(const QString& modifiersId);
    // Forgets every registered set: their prices belong to the account's menu.
    static void clearModifiers();

    static void addRecommended(const QString& productId);
    static void removeRecommended(const QString& productId);
    // {"id"} per marked product, as the order requests send it.
    static QJsonArray recommendedList();

    static const QList<CartObject>& productList();
    static const QList<CartObject>& presentList();
    static const QList<CartObject>& productsArray() { return productList(); }
    static const QList<CartObject>& presentsArray() { return presentList(); }
    // Copies of the product lines for the requests: a line with a set carries its
    // items as "modifiers", and none carries "modifiersId".
    static QJsonArray productsForOrder();
    static QJsonArray presentsForOrder();

    // Over the product lines: (price + set price) * amount. Presents never count.
    static double totalPrice();
    static qint32 productAmount();
    static qint32 presentAmount();
    static qint32 totalAmount() { return productAmount(); }

    static void setCartChangeCallback(std::function<void()> callback);
    static const std::function<void()>& cartChangeCallback();

    // Empty, with no sets, marks or callback. For tests.
    static void reset();
};

} // namespace app
