/*
 * Builds atlases from a plain white picture and XML text, then asks for regions by name or by
 * prefix. Rectangles in the XML count in pixels, while the textures measure in points, so at scale
 * 2 the sizes halve. Unknown names, a refused description and a disposed atlas give null textures
 * or empty lists, while a faulty entry or a text that breaks off leaves the good regions before it
 * in place.
 */
#include "platform/engine/TextureAtlas.h"
#include "platform/engine/Image.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

Texture whitePicture(int width, int height, qreal scale)
{
    return testkit::solidTexture(Qt::white, QSize(width, height), scale);
}

// The a_ entries stand in neither text nor number order, and quad and Quad differ in case alone,
// so sorting and exact matching can be told apart from file order.
const QByteArray DESCRIPTION = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="atlas.png">
  <SubTexture name="a_2" x="0" y="80" width="10" height="10"/>
  <SubTexture name="quad" x="0" y="0" width="80" height="80"/>
  <SubTexture name="a_10" x="10" y="80" width="20" height="10"/>
  <SubTexture name="a_1" x="30" y="80" width="30" height="10"/>
  <SubTexture name="Quad" x="80" y="0" width="8" height="8"/>
  <SubTexture name="trimmed" x="80" y="10" width="8" height="8" frameX="-4" frameY="-2" frameWidth="20" frameHeight="12"/>
</TextureAtlas>)";

} // namespace

TEST(TextureAtlas, RegionsMeasureInPointsAtTheAtlasScale)
{
    TextureAtlas atlas(whitePicture(128, 128, 2), DESCRIPTION);
    const Texture quad = atlas.texture("quad");
    ASSERT_FALSE(quad.isNull());
    EXPECT_EQ(quad.size(), QSizeF(40, 40));
    // The region stays in the picture's pixels; only the size is divided by the scale, 80 / 2 =
    // 40.
    EXPECT_EQ(quad.region(), QRectF(0, 0, 80, 80));
    EXPECT_EQ(Image(quad).size(), QSizeF(40, 40));
}

TEST(TextureAtlas, NamesAreExactAndCaseSensitive)
{
    TextureAtlas atlas(whitePicture(128, 128, 2), DESCRIPTION);
    EXPECT_EQ(atlas.texture("Quad").size(), QSizeF(4, 4));
    EXPECT_TRUE(atlas.texture("QUAD").isNull());
    EXPECT_TRUE(atlas.texture("qua").isNull());
    EXPECT_TRUE(atlas.texture("missing").isNull());
}

TEST(TextureAtlas, PrefixListsFollowPlainTextOrder)
{
    TextureAtlas atlas(whitePicture(128, 128, 2), DESCRIPTION);
    // Compared as text, a_10 comes before a_2, because 1 sorts before 2; number order would give
    // widths 15, 5, 10.
    const QList<Texture> frames = atlas.textures("a_");
    ASSERT_EQ(frames.size(), 3);
    // a_1 is 30 px wide, a_10 20 px, a_2 10 px.
    EXPECT_EQ(frames[0].width(), 15);
    EXPECT_EQ(frames[1].width(), 10);
    EXPECT_EQ(frames[2].width(), 5);
    EXPECT_TRUE(atlas.textures("animation_cart_").isEmpty());
}

TEST(TextureAtlas, TrimmedRegionTakesItsFrameSize)
{
    TextureAtlas atlas(whitePicture(128, 128, 2), DESCRIPTION);
    const Texture trimmed = atlas.texture("trimmed");
    // The frame of 20 x 12 pixels sets the size, and the cut-out sits at the negated frameX and
    // frameY: 4 / 2 = 2 and 2 / 2 = 1.
    EXPECT_EQ(trimmed.size(), QSizeF(10, 6));
    EXPECT_EQ(trimmed.frameOffset(), QPointF(2, 1));
}

TEST(TextureAtlas, DescriptionWithDocumentTypeIsRefused)
{
    // The region itself is well formed and uses no entity, so the document type alone empties the
    // atlas.
    const QByteArray withEntities = R"(<?xml version="1.0"?>
<!DOCTYPE TextureAtlas [<!ENTITY big "aaaaaaaaaaaaaaaa">]>
<TextureAtlas><SubTexture name="quad" x="0" y="0" width="8" height="8"/></TextureAtlas>)";
    TextureAtlas atlas(whitePicture(16, 16, 2), withEntities);
    EXPECT_TRUE(atlas.isEmpty());
    EXPECT_TRUE(atlas.texture("quad").isNull());
}

TEST(TextureAtlas, BrokenDescriptionKeepsTheRegionsReadBeforeTheFault)
{
    TextureAtlas atlas(whitePicture(16, 16, 2),
                       R"(<TextureAtlas><SubTexture name="one" x="0" y="0" width="8" height="8"/><Sub)");
    EXPECT_FALSE(atlas.texture("one").isNull());
}

TEST(TextureAtlas, RegionsAtCoordinatesThatAreNoFiniteNumbersAreLeftOut)
{
    // 1e309 is beyond the largest double, about 1.8e308. In a_frame the region is fine and only
    // frameX is infinite, which is enough to drop it.
    TextureAtlas atlas(whitePicture(16, 16, 2), R"(<TextureAtlas>
  <SubTexture name="a_nan" x="nan" y="0" width="4" height="4"/>
  <SubTexture name="a_inf" x="0" y="0" width="inf" height="4"/>
  <SubTexture name="a_overflow" x="0" y="0" width="4" height="1e309"/>
  <SubTexture name="a_frame" x="0" y="0" width="4" height="4" frameX="-inf" frameWidth="4" frameHeight="4"/>
  <SubTexture name="a_kept" x="0" y="0" width="4" height="4"/>
</TextureAtlas>)");
    EXPECT_EQ(atlas.names(), QStringList{"a_kept"});
}

TEST(TextureAtlas, MissingRegionDrawsNothing)
{
    testkit::OffscreenStage screen;
    screen.stage().setColor(Qt::black);
    TextureAtlas atlas(whitePicture(128, 128, 2), DESCRIPTION);
    auto* image = screen.add(new Image(atlas.texture("missing")));
    image->setSize(100, 100);
    // Size and tint are set, so a null texture painted as a solid box would turn this point red.
    image->setColor(0xff0000);
    EXPECT_EQ(screen.pixel(QPointF(50, 50)), QColor(Qt::black));
}

TEST(TextureAtlas, DisposedAtlasGivesNothing)
{
    TextureAtlas atlas(whitePicture(128, 128, 2), DESCRIPTION);
    atlas.dispose();
    EXPECT_TRUE(atlas.texture("quad").isNull());
    EXPECT_TRUE(atlas.textures("a_").isEmpty());
}
