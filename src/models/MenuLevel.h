#pragma once

#include "data/place/PlaceQueries.h"

#include <QVariantList>

namespace app {

// One level of the menu as its screens list it: the section's sub-sections, else its
// products, in data order, less the listed ids that the menu has no entry for. The menu
// level and the card pager both list a section this way, so that a tile's index names the
// same product in both.
class MenuLevel
{
public:
    MenuLevel() = delete;

    static MenuElements of(const QString& sectionId);
    // The tile records of the level: section tiles, or product tiles of the account's layout.
    static QVariantList tiles(const MenuElements& elements);
};

} // namespace app
