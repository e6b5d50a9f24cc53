#pragma once

namespace platform {
class Label;
}

namespace app {

class MenuTile;
struct MenuTileItem;

// The column that both tiles of layout 4 share: the picture over the whole width (filled and
// cropped when it has an address), then the name and the description.
class WideTileColumn
{
public:
    WideTileColumn() = delete;

    // The settings read when a tile is built: the name's wrapping, the description's maximum.
    static void prepare(platform::Label* name, platform::Label* description);
    // Sets the tile's width and places the column; gives the column's bottom.
    static double place(MenuTile& tile, const MenuTileItem& item);
};

} // namespace app
