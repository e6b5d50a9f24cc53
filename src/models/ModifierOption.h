#pragma once

#include <QJsonValue>
#include <QString>

#include <deque>

namespace app {

// The record behind one option row of the modifier pop-up. The pop-up owns the records; the
// rows change them in place through a pointer, and the pop-up reads them for the price and
// on apply.
struct ModifierOption
{
    // What an option may go up to when its data gives no maximum.
    static constexpr int NO_LIMIT = 999;

    QString id;        // the option's product id
    QString name;      // translation key
    QJsonValue price;  // as the menu data gives it
    int amount = 0;    // 0: not chosen
    int minAmount = 0; // when above 0, also the amount given on choosing
    int maxAmount = 0; // 0 stands for NO_LIMIT
    bool isRequired = false;

    double unitPrice() const;
};

// Where the pop-up keeps its records: a deque, so that a record stays where it is while
// more are added.
using ModifierOptions = std::deque<ModifierOption>;

} // namespace app
