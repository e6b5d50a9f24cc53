/*
 * Builds a present's tile from the product, filling the menu tile fields directly instead of
 * through forProduct. The type stays empty and isComplex stays false.
 */
#include "models/PresentTileItem.h"

#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/ProductObject.h"

namespace app {

PresentTileItem PresentTileItem::of(const ProductObject& present, int index)
{
    PresentTileItem item;
    item.id = present.id;
    item.index = index;
    item.name = common::LocaleManager::getTranslate(present.name);
    item.description = common::LocaleManager::getTranslate(present.description);
    item.price = money(present.price);
    // A NaN old price also fails this comparison, so the text stays empty without a separate
    // check.
    item.oldPrice = present.oldPrice > 0 ? money(present.oldPrice) : QString();
    item.preview = Place::getImageData(present.preview);
    item.lprice = common::To::price(present.lPrice);
    return item;
}

} // namespace app
