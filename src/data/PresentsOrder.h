#pragma once

#include "models/ProductObject.h"

#include <QList>

namespace app {

// The one order of the presents bought with points, wherever they are listed (the home strip,
// the catalogue, the present page): by points price as a number, highest first, equal prices in
// the data's order. A present page finds its present by the position in this order, so every
// list must come from here. Entries without an id (listed ids the menu lacks) are left out.
class PresentsOrder
{
public:
    PresentsOrder() = delete;

    static QList<ProductObject> sorted(QList<ProductObject> presents);
    // The chosen account's presents in that order.
    static QList<ProductObject> ofPlace();
};

} // namespace app
