/*
 * Lists one menu level in two steps: of() fetches a section's elements and drops the blank ones,
 * then tiles() turns what is left into display records.
 */
#include "models/MenuLevel.h"

#include "models/MenuTileItem.h"

namespace app {

MenuElements MenuLevel::of(const QString& sectionId)
{
    MenuElements level = PlaceQueries::getElementsFor(sectionId);
    level.categories.removeIf([](const CategoryObject& section) { return section.id.isEmpty(); });
    level.products.removeIf([](const ProductObject& product) { return product.id.isEmpty(); });
    return level;
}

QVariantList MenuLevel::tiles(const MenuElements& elements)
{
    QVariantList records;
    // Sections and products are counted separately, so an index is a place in its own list: two
    // sections and one product get 0, 1 and 0.
    for (int i = 0; i < elements.categories.size(); ++i)
        records.append(QVariant::fromValue(MenuTileItem::forSection(elements.categories[i], i)));
    for (int i = 0; i < elements.products.size(); ++i)
        records.append(QVariant::fromValue(MenuTileItem::forLevelProduct(elements.products[i], i)));
    return records;
}

} // namespace app
