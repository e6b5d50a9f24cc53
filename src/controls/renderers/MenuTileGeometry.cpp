/*
 * Turns stage and picture sizes into tile boxes by plain arithmetic. A layout asks for the tile's
 * width first, then the picture's height from that width, then the tile's height from the picture,
 * and last the room for the description.
 */
#include "controls/renderers/MenuTileGeometry.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

qreal whole(qreal value)
{
    return std::trunc(value);
}

qreal fromAspect(qreal width, const QSize& picture)
{
    // Divides by the picture's width, so callers test hasSize() first. Multiplying first keeps the
    // sum in qreal: 147 wide with a 400 by 300 picture gives 110.25, cut to 110.
    return whole(width * picture.height() / picture.width());
}

// Whole lines of the step in the room: first + step k, or nothing below the first line.
qreal wholeLines(qreal room, qreal first, qreal step)
{
    room = whole(room);
    if (room < first)
        return 0;
    // A room of 66 with first 10 and step 20 holds two steps and gives 50, so no line shows cut in
    // half.
    return first + step * std::floor((room - first) / step);
}

} // namespace

qreal MenuTileGeometry::columnTileWidth(qreal stageWidth)
{
    return whole(stageWidth * 0.5 - 24);
}

qreal MenuTileGeometry::fullTileWidth(qreal stageWidth)
{
    return whole(stageWidth - 32);
}

qreal MenuTileGeometry::columnPictureHeight(qreal tileWidth, const QSize& picture, qreal stageHeight)
{
    const qreal width = tileWidth - 16;
    if (!hasSize(picture))
        return width * 0.75;
    return std::min(fromAspect(width, picture), whole(stageHeight * 0.3));
}

qreal MenuTileGeometry::leftPictureHeight(qreal tileWidth, const QSize& picture)
{
    // 120 here makes leftTileHeight() give exactly its minimum of 136. A picture with a size has
    // no cap from the stage: 100 by 400 in a tile 343 wide gives 548.
    if (!hasSize(picture))
        return LEFT_TILE_MIN_HEIGHT - 16;
    return fromAspect(0.4 * tileWidth, picture);
}

qreal MenuTileGeometry::leftTileHeight(qreal pictureHeight)
{
    return std::max(LEFT_TILE_MIN_HEIGHT, pictureHeight + 16);
}

qreal MenuTileGeometry::leftComplicatedPictureHeight(qreal tileWidth, const QSize& picture, qreal stageHeight)
{
    const qreal base = whole(0.4 * tileWidth);
    if (!hasSize(picture))
        return base - 16;
    return std::min(fromAspect(base, picture), whole(stageHeight * 0.3));
}

qreal MenuTileGeometry::leftComplicatedTileHeight(qreal pictureHeight)
{
    return std::max(LEFT_COMPLICATED_MIN_HEIGHT, pictureHeight + 16);
}

qreal MenuTileGeometry::widePictureHeight(qreal tileWidth, const QSize& picture, qreal stageHeight)
{
    const qreal base = whole(0.4 * tileWidth);
    if (!hasSize(picture))
        return base;
    return std::min(fromAspect(base, picture), stageHeight * 0.3);
}

qreal MenuTileGeometry::leftDescriptionMaxHeight(qreal tileHeight, qreal nameHeight, qreal setting)
{
    // A setting is returned as it stands, not cut to whole lines.
    if (setting != 0)
        return setting;
    return wholeLines(tileHeight - nameHeight - 50, 10, LINE_STEP);
}

qreal MenuTileGeometry::leftComplicatedDescriptionMaxHeight(qreal tileHeight, qreal descriptionTop,
                                                            qreal setting)
{
    if (setting != 0)
        return setting;
    // A tile 120 high with the description at 30 leaves 36, which gives 1 + 2 * 17 = 35.
    return wholeLines(tileHeight - 54 - descriptionTop, 1, COMPLICATED_LINE_STEP);
}

} // namespace app
