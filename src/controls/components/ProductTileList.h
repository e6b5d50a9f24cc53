#pragma once

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
class Layout;
class List;
} // namespace platform

namespace app {

// What the lists of product tiles share (a menu level, the profile's favourites, the presents
// catalogue): a vertical list without elastic edges, clipping or selection, a tile renderer for
// each record's type ("renderer" and the layout 1, 2 or 4, "complicated" after it for products
// ordered by a call-back request), and the arrangement of the account's layout: a waterfall of
// half-width tiles for layout 1, else one column of rows of their own heights.
class ProductTileList
{
public:
    static constexpr double GAP = 16;

    ProductTileList() = delete;

    static platform::List* create();
    // The same list with one renderer factory for every record (the presents catalogue's tiles).
    static platform::List* create(std::function<platform::DisplayObject*()> renderer);
    static std::shared_ptr<platform::Layout> layout();
};

} // namespace app
