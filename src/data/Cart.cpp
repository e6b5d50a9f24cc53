/*
 * Keeps the cart in one process-wide State: product lines, present lines, priced modifier sets and
 * recommended marks. A line holds only the key of its modifier set; getModifiersId builds that key
 * and files the set, and prices and order data look it up again, so the set must be filed before
 * its line is priced. setProduct, setPresent and clear call the change callback; removing zero
 * lines or step presents does not.
 */
#include "data/Cart.h"

#include "common/utils/Loose.h"
#include "data/CartLines.h"
#include "data/LoyaltySteps.h"
#include "data/Place.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace app {

using common::Loose;

namespace {

struct ModifierSet
{
    QJsonObject items; // modifier id to {"id", "amount", "price"}
    double price = 0;  // for one unit of the product
};

struct State
{
    CartLines products;
    CartLines presents;
    QHash<QString, ModifierSet> modifiers;
    QStringList recommended;
    std::function<void()> changeCallback;
};

State& state()
{
    static State instance;
    return instance;
}

// Sums come in as 64 bits so that they do not wrap before the clamp; a step below zero, such as 2
// - 5, ends at 0.
qint32 clampedAmount(qint64 amount)
{
    return static_cast<qint32>(std::clamp<qint64>(amount, 0, std::numeric_limits<qint32>::max()));
}

// The one key rule of product lines, for filing and for looking up alike: the id, followed
// by the modifier-set key when the menu product has modifiers. A product the menu lacks
// counts as one without.
QString productKeyOf(const QString& id, const QString& modifiersId)
{
    if (modifiersId.isEmpty())
        return id;
    const QJsonValue element = Place::getItem(id, Place::PRODUCT_TYPE);
    return Loose::isTruthy(element[QStringLiteral("hasModifiers")]) ? id + modifiersId : id;
}

QString lineKeyOf(const CartObject& line)
{
    return productKeyOf(line.id, line.modifiersId);
}

QString presentKeyOf(const CartObject& line)
{
    return line.id;
}

// A key with no filed set gives 0, the price of a default ModifierSet.
double setPriceOf(const QString& modifiersId)
{
    if (modifiersId.isEmpty())
        return 0;
    return state().modifiers.value(modifiersId).price;
}

void notifyChange()
{
    if (state().changeCallback)
        state().changeCallback();
}

} // namespace

// The previous total must be taken before the line changes, and the loyalty step is checked once
// the cart holds the new one. The amount is added to a stored line when a modifiers id is given
// and replaces it otherwise: with 3 stored, a line of 2 leaves 5 or 2.
void Cart::setProduct(const CartObject& line, bool toTop)
{
    LoyaltySteps::setPreviousTotalPrice(totalPrice());
    const QString key = lineKeyOf(line);
    CartObject* stored = state().products.find(key);
    if (stored && !line.modifiersId.isEmpty()) {
        stored->amount = clampedAmount(qint64(stored->amount) + line.amount);
    } else {
        CartObject kept = line;
        kept.amount = clampedAmount(line.amount);
        state().products.put(key, kept, toTop);
    }
    notifyChange();
    LoyaltySteps::checkLoyaltyStep();
}

void Cart::setPresent(const CartObject& line)
{
    CartObject kept = line;
    kept.amount = clampedAmount(line.amount);
    state().presents.put(presentKeyOf(line), kept);
    notifyChange();
}

void Cart::stepPresent(const QString& id, double points, int step)
{
    CartObject line;
    line.id = id;
    line.price = points;
    // setPresent stores the amount as given instead of adding it, so the new amount is worked out
    // here.
    line.amount = presentAmountOf(id) + step;
    line.isPresent = true;
    line.type = CartObject::typeOf(true, QString());
    setPresent(line);
}

void Cart::clear()
{
    state().products = CartLines();
    state().presents = CartLines();
    state().recommended.clear();
    notifyChange();
}

void Cart::removeZeroItems()
{
    const auto isZero = [](const CartObject& line) { return line.amount == 0; };
    // The marks go first, while the zero lines are still there to tell their ids.
    for (const QList<CartObject>* lines : {&productList(), &presentList()}) {
        for (const CartObject& line : *lines) {
            if (isZero(line))
                removeRecommended(line.id);
        }
    }
    state().products.removeIf(isZero, lineKeyOf);
    state().presents.removeIf(isZero, presentKeyOf);
}

void Cart::removeStepPresents()
{
    state().presents.removeIf(
        [](const CartObject& line) { return line.presentType == CartObject::PRESENT_TYPE_STEPS; },
        presentKeyOf);
}

// Products are asked first, so a product line hides a present under the same key. Presents are
// filed under the bare id, which the joined key equals when modifiersId is empty.
qint32 Cart::getAmountOf(const QString& id, const QString& modifiersId)
{
    if (const CartObject* line = state().products.find(productKeyOf(id, modifiersId)))
        return line->amount;
    if (const CartObject* line = state().presents.find(id + modifiersId))
        return line->amount;
    return 0;
}

qint32 Cart::presentAmountOf(const QString& id)
{
    const CartObject* line = state().presents.find(id);
    return line ? line->amount : 0;
}

qint32 Cart::productAmountOf(const QString& id)
{
    qint64 amount = 0;
    for (const CartObject& line : productList()) {
        if (line.id == id)
            amount += line.amount;
    }
    return clampedAmount(amount);
}

double Cart::getPriceOf(const QString& id, const QString& modifiersId)
{
    if (const CartObject* line = state().products.find(productKeyOf(id, modifiersId)))
        return line->price + setPriceOf(line->modifiersId);
    if (const CartObject* line = state().presents.find(id + modifiersId))
        return line->price;
    return 0;
}

// Sorting by id gives the same key for the same choice, whatever names the modifiers have in the
// object. Ids "7" (amount 2, price 50) and "3" (amount 1, price 30) give "_3:1;7:2;" and a set
// price of 130. Ids compare as text, so "10" comes before "9". No modifiers give "_", which does
// not count as an empty id.
QString Cart::getModifiersId(const QJsonObject& modifiers)
{
    QList<QJsonObject> chosen;
    for (const QJsonValue modifier : modifiers)
        chosen.append(modifier.toObject());
    const QString idKey = QStringLiteral("id");
    const QString amountKey = QStringLiteral("amount");
    std::sort(chosen.begin(), chosen.end(), [&idKey](const QJsonObject& a, const QJsonObject& b) {
        return Loose::toText(a[idKey]) < Loose::toText(b[idKey]);
    });
    QString key = QStringLiteral("_");
    ModifierSet set{modifiers, 0};
    for (const QJsonObject& modifier : chosen) {
        key += Loose::toText(modifier[idKey]) + u':' + Loose::toText(modifier[amountKey]) + u';';
        set.price += Loose::toReal(modifier[QStringLiteral("price")]) * Loose::toInt(modifier[amountKey]);
    }
    state().modifiers.insert(key, set);
    return key;
}

QJsonArray Cart::getModifiers(const QString& modifiersId)
{
    QJsonArray items;
    for (const QJsonValue item : state().modifiers.value(modifiersId).items)
        items.append(item);
    return items;
}

// Lines that still name a set are priced and ordered without its modifiers until getModifiersId
// files it again.
void Cart::clearModifiers()
{
    state().modifiers.clear();
}

void Cart::addRecommended(const QString& productId)
{
    if (!state().recommended.contains(productId))
        state().recommended.append(productId);
}

void Cart::removeRecommended(const QString& productId)
{
    state().recommended.removeOne(productId);
}

QJsonArray Cart::recommendedList()
{
    QJsonArray marks;
    for (const QString& id : std::as_const(state().recommended))
        marks.append(QJsonObject{{QStringLiteral("id"), id}});
    return marks;
}

const QList<CartObject>& Cart::productList()
{
    return state().products.list();
}

const QList<CartObject>& Cart::presentList()
{
    return state().presents.list();
}

// The set's key is swapped for the set itself, in the object form given to getModifiersId; a line
// whose set is not filed goes without "modifiers".
QJsonArray Cart::productsForOrder()
{
    QJsonArray lines;
    for (const CartObject& line : productList()) {
        QJsonObject copy = line.toJson();
        copy.remove(QStringLiteral("modifiersId"));
        const auto set = state().modifiers.constFind(line.modifiersId);
        if (!line.modifiersId.isEmpty() && set != state().modifiers.constEnd())
            copy.insert(QStringLiteral("modifiers"), set->items);
        lines.append(copy);
    }
    return lines;
}

QJsonArray Cart::presentsForOrder()
{
    QJsonArray lines;
    for (const CartObject& line : presentList())
        lines.append(line.toJson());
    return lines;
}

// Presents are left out, as stepPresent prices them in points. A line of 2 at 100 with a set of 30
// adds 260.
double Cart::totalPrice()
{
    double total = 0;
    for (const CartObject& line : productList())
        total += (line.price + setPriceOf(line.modifiersId)) * line.amount;
    return total;
}

qint32 Cart::productAmount()
{
    qint64 amount = 0;
    for (const CartObject& line : productList())
        amount += line.amount;
    return clampedAmount(amount);
}

qint32 Cart::presentAmount()
{
    qint64 amount = 0;
    for (const CartObject& line : presentList())
        amount += line.amount;
    return clampedAmount(amount);
}

// There is room for one callback: a new one replaces the last, and an empty one turns the notices
// off.
void Cart::setCartChangeCallback(std::function<void()> callback)
{
    state().changeCallback = std::move(callback);
}

const std::function<void()>& Cart::cartChangeCallback()
{
    return state().changeCallback;
}

// Drops the callback too, without calling it.
void Cart::reset()
{
    state() = State();
}

} // namespace app
