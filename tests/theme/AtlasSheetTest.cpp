#include "theme/BuiltInAssets.h"

#include "platform/engine/Image.h"
#include "platform/engine/TextureAtlas.h"
#include "platform/toolkit/Label.h"

#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr qreal CELL_WIDTH = 120;
constexpr qreal CELL_HEIGHT = 96;
constexpr qreal BOX = 64;
constexpr int COLUMNS = 9;
// Between the white icons and the dark ones, so that both show.
constexpr QRgb SHEET_COLOR = 0x7d8a97;

struct Sheet
{
    QStringList names;
    QList<QRectF> boxes;
};

// Every region of the atlas at its own scale (shrunk to fit a cell when larger), with its name.
Sheet layOut(testkit::OffscreenStage& stage, const TextureAtlas& atlas)
{
    Sheet sheet;
    sheet.names = atlas.names();
    stage.stage().setColor(QColor::fromRgb(SHEET_COLOR));
    for (int i = 0; i < sheet.names.size(); ++i) {
        const QPointF cell((i % COLUMNS) * CELL_WIDTH, (i / COLUMNS) * CELL_HEIGHT);
        const Texture texture = atlas.texture(sheet.names[i]);
        // Thin strips keep at least a point, so that they still show when shrunk.
        const QSizeF size = (texture.size().width() > BOX || texture.size().height() > BOX
                                 ? texture.size().scaled(BOX, BOX, Qt::KeepAspectRatio)
                                 : texture.size())
                                .expandedTo(QSizeF(1, 1));
        auto* image = stage.add(new Image(texture));
        image->setWidth(size.width());
        image->setHeight(size.height());
        image->setPos(cell + QPointF((CELL_WIDTH - size.width()) / 2, 8 + (BOX - size.height()) / 2));
        sheet.boxes << QRectF(image->pos(), size);

        auto* name = stage.add(new Label(sheet.names[i]));
        TextFormat format;
        format.size = 9;
        format.color = 0xffffff;
        format.align = HorizontalAlign::Center;
        name->setTextFormat(format);
        name->setWidth(CELL_WIDTH - 4);
        name->setPos(cell + QPointF(2, BOX + 14));
    }
    return sheet;
}

// Whether any pixel of the box differs from the sheet.
bool showsInk(const QImage& render, const QRectF& box, qreal scale)
{
    const QRect pixels = QRectF(box.topLeft() * scale, box.size() * scale).toRect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if ((render.pixel(x, y) & 0xffffff) != SHEET_COLOR)
                return true;
    return false;
}

} // namespace

// Draws the whole built-in atlas to atlas-sheet.png to be looked at, and finds regions that
// came out blank (an icon missing from the font, a shape drawn outside its region).
TEST(AtlasSheetTest, EveryBuiltInRegionShowsSomething)
{
    ASSERT_TRUE(app::BuiltInAssets::installFonts());
    const TextureAtlas atlas(Texture::fromImage(app::BuiltInAssets::atlasPicture(), 2),
                             app::BuiltInAssets::atlasDescription());
    const int rows = (int(atlas.names().size()) + COLUMNS - 1) / COLUMNS;
    testkit::OffscreenStage stage(QSizeF(COLUMNS * CELL_WIDTH, rows * CELL_HEIGHT), 2);
    const Sheet sheet = layOut(stage, atlas);
    ASSERT_GT(sheet.names.size(), 170);
    stage.savePng("atlas-sheet");
    const QImage render = stage.render();
    for (int i = 0; i < sheet.names.size(); ++i)
        EXPECT_TRUE(showsInk(render, sheet.boxes[i], stage.stage().scaleFactor()))
            << qPrintable(sheet.names[i]);
}
