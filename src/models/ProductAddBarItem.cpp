/*
 * Sums up a product for the add bar, with the same complexity test and price text as the menu
 * tiles, so both show one price.
 */
#include "models/ProductAddBarItem.h"

#include "models/MenuTileItem.h"
#include "models/ProductObject.h"

#include <cmath>

namespace app {

ProductAddBarItem ProductAddBarItem::of(const ProductObject& product, int index)
{
    ProductAddBarItem item;
    item.id = product.id;
    item.index = index;
    item.isComplex = MenuTileItem::isComplexProduct(product);
    // Kept as a number, unlike the price; NaN becomes 0, meaning no old price.
    item.oldPrice = std::isnan(product.oldPrice) ? 0 : product.oldPrice;
    item.price = MenuTileItem::priceText(product);
    return item;
}

} // namespace app
