#pragma once

#include <QSize>
#include <QtGlobal>

namespace app {

// The box and height rules of the menu tiles. Every box is worked out from the stage size
// and the picture size the menu data gives, before any picture arrives, so that no tile
// changes height when its picture loads. Pure: all it reads are its arguments. A picture
// has a size when both sides are above 0.
class MenuTileGeometry
{
public:
    // The free band under a tile's name and description (layout 2) and the tap band's
    // distance above a button.
    static constexpr qreal BUTTON_GAP = 16;
    // The smallest ordinary layout-2 tile.
    static constexpr qreal LEFT_TILE_MIN_HEIGHT = 136;
    static constexpr qreal LEFT_COMPLICATED_MIN_HEIGHT = 120;
    // The buttons of layouts 2 and 4, square.
    static constexpr qreal ROW_BUTTON_SIZE = 34;
    // Layout 1's call-back tile opens only above this distance from its bottom.
    static constexpr qreal COLUMN_COMPLICATED_BAND = 50;
    // A description line of the ordinary and the call-back layout-2 tile.
    static constexpr qreal LINE_STEP = 20;
    static constexpr qreal COMPLICATED_LINE_STEP = 17;

    MenuTileGeometry() = delete;

    static bool hasSize(const QSize& picture) { return picture.width() > 0 && picture.height() > 0; }

    // A section tile's side: half the stage less 24, not rounded.
    static qreal sectionSide(qreal stageWidth) { return stageWidth * 0.5 - 24; }
    // Layout 1, two columns: whole(W / 2 - 24).
    static qreal columnTileWidth(qreal stageWidth);
    // Layouts 2 (call-back tiles) and 4: whole(W - 32).
    static qreal fullTileWidth(qreal stageWidth);

    // Layout 1: the picture inset by 8 on each side; its height from the picture's aspect,
    // at most 0.3 of the stage, else three quarters of its width.
    static qreal columnPictureHeight(qreal tileWidth, const QSize& picture, qreal stageHeight);
    // Ordinary layout 2: the picture at 0.4 of the tile's width, its height from the
    // aspect; without a size, the box of the smallest tile.
    static qreal leftPictureHeight(qreal tileWidth, const QSize& picture);
    static qreal leftTileHeight(qreal pictureHeight);
    // Call-back layout 2: base = whole(0.4 width); from the aspect at most whole(0.3 H),
    // else base less 16. The tile is that plus 16, and at least 120.
    static qreal leftComplicatedPictureHeight(qreal tileWidth, const QSize& picture, qreal stageHeight);
    static qreal leftComplicatedTileHeight(qreal pictureHeight);
    // Layout 4: base = whole(0.4 width); from the aspect at most 0.3 H, else base.
    static qreal widePictureHeight(qreal tileWidth, const QSize& picture, qreal stageHeight);

    // The most an ordinary layout-2 description shows: the setting when not 0, else whole
    // lines of 20 (10 + 20 k) in the room the name and the button band leave; 0 when the
    // room is below 10.
    static qreal leftDescriptionMaxHeight(qreal tileHeight, qreal nameHeight, qreal setting);
    // The same for the call-back layout-2 tile: lines of 17 (17 k + 1) in the tile less 54
    // less the description's top.
    static qreal leftComplicatedDescriptionMaxHeight(qreal tileHeight, qreal descriptionTop, qreal setting);

    // Tap zones, by the distance of the touch above the tile's bottom edge: the button's
    // height plus 16 and more (tiles with buttons at the bottom), more than 50 (layout 1's
    // call-back tile).
    static bool opensAbove(qreal distanceToBottom, qreal buttonHeight)
    {
        return distanceToBottom >= buttonHeight + BUTTON_GAP;
    }
    static bool complicatedColumnOpensAbove(qreal distanceToBottom)
    {
        return distanceToBottom > COLUMN_COMPLICATED_BAND;
    }
};

} // namespace app
