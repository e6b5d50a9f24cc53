#pragma once

#include "models/MenuTileItem.h"

namespace app {

// One tile of the presents catalogue: a menu tile's record of the present (name translated
// whole, the money prices formatted, never complex) with its points price. The present page is
// opened with it and reads its index, the present's place in the presents order.
struct PresentTileItem : MenuTileItem
{
    static PresentTileItem of(const ProductObject& present, int index);

    QString lprice; // the points price text
};

} // namespace app

Q_DECLARE_METATYPE(app::PresentTileItem)
