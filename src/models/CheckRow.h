#pragma once

#include <QJsonArray>
#include <QString>

namespace app {

// One row of the check's receipt: texts already translated and formatted.
struct CheckRow
{
    QString title;
    QString price;
    QString comment; // the price before discount; empty for none
    double amount = 0;
    QJsonArray modifiers; // the line's options, product rows only
    bool isBold = false;
    bool isColored = false;
    bool isSeparated = false;
    bool isPresent = false;

    bool operator==(const CheckRow&) const = default;
};

} // namespace app
