/*
 * Tests Assets, the static store of pictures cut from a theme's atlas, and the built-in files
 * behind it. Assets::init() fills the store from an atlas, and the factory functions then make
 * images from it. The store outlives each test and nothing here resets it, so a test that reads
 * regions calls init() first. Atlases come from the built-in theme, from a fixture folder, or from
 * rowAtlas(), which makes small ones that lack most regions. The last tests cover the loader
 * atlas, the splash and background pictures, and the fonts.
 */
#include "theme/Assets.h"

#include "theme/BuiltInAssets.h"
#include "values/DeliveryType.h"

#include "support/OffscreenStage.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <gtest/gtest.h>

#include <memory>

using app::Assets;
using app::BuiltInAssets;
using platform::Image;
using platform::Texture;
using platform::TextureAtlas;

namespace {

// Regions that the styles and the theme kit read from the theme atlas besides those of Assets.
const char* const STYLE_AND_KIT_REGIONS[] = {"radial-effect",
                                             "radial-effect-light",
                                             "radial-effect-toggle-on",
                                             "radial-effect-toggle-off",
                                             "background-header",
                                             "background-plain",
                                             "tab-border",
                                             "tab-up",
                                             "button-primary-up",
                                             "button-primary-down",
                                             "button-primary-disabled",
                                             "button-primary-quiet-down",
                                             "button-accent-up",
                                             "button-accent-down",
                                             "button-accent-disabled",
                                             "button-call-to-action-primary-up",
                                             "button-call-to-action-primary-down",
                                             "button-call-to-action-primary-disabled",
                                             "radio-up-icon",
                                             "radio-down-icon",
                                             "radio-disabled-icon",
                                             "radio-selected-up-icon",
                                             "radio-selected-down-icon",
                                             "radio-selected-disabled-icon",
                                             "check-up-icon",
                                             "check-down-icon",
                                             "check-disabled-icon",
                                             "check-selected-up-icon",
                                             "check-selected-down-icon",
                                             "check-selected-disabled-icon",
                                             "text-input-up",
                                             "text-input-focused",
                                             "text-input-error",
                                             "text-area-up",
                                             "text-area-focused",
                                             "text-area-error",
                                             "date-time-spinner-background",
                                             "spinner-list-selection-overlay"};

// Builds a new atlas on each call. A test that compares regions with those in Assets keeps the
// atlas it passed to init() and looks them up there.
TextureAtlas builtInAtlas()
{
    return TextureAtlas(Texture::fromImage(BuiltInAssets::atlasPicture(), 2),
                        BuiltInAssets::atlasDescription());
}

TextureAtlas fixtureAtlas(const QString& folder)
{
    // OVL_FIXTURES_DIR is a string literal joined with the slash at compile time. The folder holds
    // the picture and its description under the same base name.
    const QDir dir(QStringLiteral(OVL_FIXTURES_DIR "/") + folder);
    QFile description(dir.filePath("personal_atlas.xml"));
    description.open(QIODevice::ReadOnly);
    return TextureAtlas(Texture::fromImage(QImage(dir.filePath("personal_atlas.png")), 2),
                        description.readAll());
}

// A one-colour picture of the size.
QImage picture(const QSize& size, QRgb color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // fill() stores the value as it stands, and the format expects premultiplied channels. For
    // opaque colours, which the callers here pass, both forms are equal; a translucent one would
    // have to be premultiplied first.
    image.fill(color);
    return image;
}

// An atlas of equal 4x4-pixel regions, one after another on a row, named in the given order.
TextureAtlas rowAtlas(const QStringList& names)
{
    // For the names logo and animation_cart_1 the regions start at x = 0 and x = 4, and the sheet
    // below is 8 by 4 pixels, just wide enough for both.
    QByteArray xml = "<TextureAtlas>";
    for (int i = 0; i < names.size(); ++i)
        xml += QStringLiteral("<SubTexture name=\"%1\" x=\"%2\" y=\"0\" width=\"4\" height=\"4\"/>")
                   .arg(names[i])
                   .arg(i * 4)
                   .toUtf8();
    xml += "</TextureAtlas>";
    return TextureAtlas(Texture::fromImage(picture(QSize(4 * int(names.size()), 4), 0xffffffff), 2), xml);
}

} // namespace

TEST(AssetsTest, EveryRegionTheAppReadsIsInTheBuiltInAndTheTestTheme)
{
    // Joins what Assets reads with what the styles and the kit read, so that one loop covers every
    // name a theme's atlas has to supply.
    QStringList names = Assets::regionNames();
    for (const char* name : STYLE_AND_KIT_REGIONS)
        names << QString::fromLatin1(name);
    // Counts a fresh list, because names already holds the style and kit regions too. Without a
    // fixed number, a region dropped from regionNames() would just go unchecked.
    ASSERT_EQ(Assets::regionNames().size(), 140);
    for (const auto& [theme, atlas] :
         {std::pair{"built-in", builtInAtlas()}, {"theme-blue", fixtureAtlas("theme-blue")}}) {
        for (const QString& name : names)
            EXPECT_FALSE(atlas.texture(name).isNull()) << theme << ": " << qPrintable(name);
        // The number of cart frames is left to the theme, so the test asks for two at least, the
        // fewest that give a change of picture.
        EXPECT_GE(atlas.textures("animation_cart_").size(), 2) << theme;
    }
}

TEST(AssetsTest, InitTakesEveryRegionAndTheCartFramesInNameOrder)
{
    const TextureAtlas atlas = builtInAtlas();
    Assets::init(atlas);
    EXPECT_EQ(Assets::logoTexture.texture(), atlas.texture("logo"));
    // This field and the next are not named like their regions. The strings have to match the
    // atlas letter for letter.
    EXPECT_EQ(Assets::shareSmsTexture.texture(), atlas.texture("share_phone"));
    EXPECT_EQ(Assets::popupOrderReviewButtonIconClose.texture(),
              atlas.texture("popup_order_review_butoon_icon_close"));
    EXPECT_EQ(Assets::logoTexture->size(), QSizeF(132, 32));
    // The built-in frames are zero-padded, so name order is playing order.
    const QList<Texture>& frames = Assets::cartAnimationTextures();
    // ASSERT stops the test on a wrong count, since first() and last() must not be called on an
    // empty list.
    ASSERT_EQ(frames.size(), 18);
    EXPECT_EQ(frames.first(), atlas.texture("animation_cart_00"));
    EXPECT_EQ(frames.last(), atlas.texture("animation_cart_17"));
    EXPECT_FALSE(Assets::poweredByGoogleTexture().isNull());
    EXPECT_EQ(Assets::poweredByGoogleTexture().scale(), 1);
}

TEST(AssetsTest, ALaterBuildReplacesEveryRegionAndLeavesMissingOnesEmpty)
{
    // Fills the store completely first. Otherwise a region found empty after the second init()
    // might simply never have been set.
    Assets::init(builtInAtlas());
    ASSERT_FALSE(Assets::defaultTexture->isNull());

    // Frames numbered without leading zeros play in plain name order: 1, 10, 11, 12, 2, ...
    QStringList frames;
    // Frames 1 to 12 without padding make name order differ from number order: 10, 11 and 12 sort
    // before 2, which puts animation_cart_2 at index 4.
    for (int i = 1; i <= 12; ++i)
        frames << QStringLiteral("animation_cart_%1").arg(i);
    const TextureAtlas other = rowAtlas(QStringList{"logo"} + frames);
    Assets::init(other);

    EXPECT_EQ(Assets::logoTexture.texture(), other.texture("logo"));
    EXPECT_TRUE(Assets::defaultTexture->isNull());
    EXPECT_TRUE(Assets::quadTexture->isNull());
    const QList<Texture>& order = Assets::cartAnimationTextures();
    ASSERT_EQ(order.size(), 12);
    EXPECT_EQ(order[0], other.texture("animation_cart_1"));
    EXPECT_EQ(order[1], other.texture("animation_cart_10"));
    EXPECT_EQ(order[4], other.texture("animation_cart_2"));

    // With no cart frames in the atlas the list becomes empty; the twelve frames of the previous
    // atlas are not kept.
    Assets::init(rowAtlas({"logo"}));
    EXPECT_TRUE(Assets::cartAnimationTextures().isEmpty());
}

TEST(AssetsTest, PicturesFromAnAtlasWithoutTheirRegionsShowNothing)
{
    Assets::init(rowAtlas({"logo"}));
    testkit::OffscreenStage stage;
    // The factories still return an image when their region is missing, so callers need no null
    // check for this case. The blue tint would show at the sampled point if anything were drawn.
    Image* quad = stage.add(Assets::getQuad(0x0000ff));
    quad->setWidth(50);
    quad->setHeight(50);
    stage.add(Assets::shadow());
    EXPECT_EQ(stage.pixel(QPointF(25, 25)), QColor(Qt::black)) << "only the stage colour shows";
}

TEST(AssetsTest, QuadsSeparatorsAndBackgrounds)
{
    Assets::init(builtInAtlas());
    testkit::OffscreenStage stage;

    // Images that are not put on the stage are held by unique_ptr, so the test deletes them
    // itself.
    std::unique_ptr<Image> quad(Assets::getQuad());
    EXPECT_EQ(quad->color(), 0xffffffu);
    EXPECT_EQ(quad->alpha(), 1);
    EXPECT_EQ(quad->scale9Grid(), QRectF(2, 2, 4, 4));

    Image* red = stage.add(Assets::getQuad(0xff0000));
    red->setWidth(40);
    red->setHeight(40);
    EXPECT_EQ(stage.pixel(QPointF(20, 20)), QColor(0xff0000));
    // A point near the lower left corner, to show that stretching from 2 by 2 corners leaves no
    // gap or soft edge there.
    EXPECT_EQ(stage.pixel(QPointF(1, 39)), QColor(0xff0000)) << "the quad is solid to its corners";

    // The second argument is the opacity. At 0 nothing is painted, but the image still answers hit
    // tests, so it can cover what lies below and catch touches.
    Image* veil = stage.add(Assets::getQuad(0xffffff, 0));
    // Moves the veil clear of the red quad, which covers x from 0 to 40, so the sampled point at x
    // = 120 has just the veil over the stage.
    veil->setX(100);
    veil->setWidth(40);
    veil->setHeight(40);
    EXPECT_EQ(stage.pixel(QPointF(120, 20)), QColor(Qt::black)) << "invisible";
    EXPECT_EQ(stage.stage().hitTest(QPointF(120, 20)), veil) << "and still takes touches";

    // The arguments after the colour are height and width. A height of 0 keeps the texture's own
    // height, and leaving out the width keeps the texture's own width.
    std::unique_ptr<Image> line(Assets::separator(0x00ff00, 0));
    EXPECT_EQ(line->size(), Assets::quadTexture->size());
    EXPECT_EQ(line->color(), 0x00ff00u);
    line.reset(Assets::separator(0x00ff00, 1));
    EXPECT_EQ(line->size(), QSizeF(Assets::quadTexture->width(), 1));
    line.reset(Assets::separator(0x00ff00, 1, 16));
    EXPECT_EQ(line->size(), QSizeF(16, 1));

    std::unique_ptr<Image> background(Assets::background());
    EXPECT_EQ(background->size(), QSizeF(16, 16));
    // NO_TINT means the picture shows its own colours, unlike the quads and separators, which are
    // coloured through the tint.
    EXPECT_EQ(background->color(), Image::NO_TINT);
    EXPECT_EQ(background->scale9Grid(), QRectF(1, 1, 2, 2));
}

TEST(AssetsTest, StretchedPicturesKeepTheirGridsAndAreNewOnEveryCall)
{
    Assets::init(builtInAtlas());
    // Pairs a factory with the region and the stretch grid its image must carry. The region is a
    // reference to the field in Assets, so the loop compares with what init() stored there.
    struct Row
    {
        const char* what;
        Image* (*make)();
        const app::AtlasRegion& region;
        QRectF grid;
    };
    const Row table[] = {
        {"shadow", &Assets::shadow, Assets::shadowZ1Texture, Assets::SHADOW_Z1_SCALE_GRID},
        {"news time", &Assets::newsTimeBackground, Assets::newsTimeBackgroundTexture,
         Assets::NEWS_TIME_BACKGROUND_SCALE_GRID},
        {"work time", &Assets::rendererMainAboutWorktime, Assets::rendererMainAboutWorktimeTexture,
         Assets::sg_rendererMainAboutWorktime},
        {"link", &Assets::labelLink, Assets::labelLinkTexture, Assets::LABEL_LINK_SCALE_GRID},
        {"steps bubble", &Assets::getStepsQuad, Assets::loyaltyStepsPopupBackgroundTexture,
         QRectF(2, 2, 4, 4)},
    };
    for (const Row& row : table) {
        std::unique_ptr<Image> first(row.make());
        // Both images are alive when their addresses are compared. If the first were deleted
        // before, the second could get the same address and a new object would look like a reused
        // one.
        std::unique_ptr<Image> second(row.make());
        EXPECT_NE(first.get(), second.get()) << row.what;
        EXPECT_EQ(first->texture(), row.region.texture()) << row.what;
        EXPECT_EQ(first->scale9Grid(), row.grid) << row.what;
        // A grid must lie inside its region, or the picture cannot stretch.
        EXPECT_TRUE(QRectF(QPointF(), row.region->size()).contains(row.grid)) << row.what;
    }
}

TEST(AssetsTest, DeliveryPicturesByReceivingType)
{
    Assets::init(builtInAtlas());
    EXPECT_EQ(Assets::getDeliveryTexture(app::DeliveryType::COURIER),
              Assets::deliveryCourierTexture.texture());
    EXPECT_EQ(Assets::getDeliveryTexture(app::DeliveryType::SELF), Assets::deliverySelfTexture.texture());
    EXPECT_EQ(Assets::getDeliveryTexture(app::DeliveryType::RESTAURANT),
              Assets::deliveryRestaurantTexture.texture());
    // Values that are none of the three receiving types, a negative one among them, give an empty
    // texture and no default picture.
    for (int other : {0, 3, 5, -1})
        EXPECT_TRUE(Assets::getDeliveryTexture(other).isNull()) << other;
}

TEST(AssetsTest, TheLoaderAtlasIsMadeOnceWithLoopingFrames)
{
    const TextureAtlas& first = Assets::loaderAtlas();
    // Equal addresses show that the second call returns the same atlas and does not build another.
    EXPECT_EQ(&first, &Assets::loaderAtlas());
    const QList<Texture> frames = first.textures("loader_");
    // ASSERT, because the lines below read the first two frames by position.
    ASSERT_GE(frames.size(), 8);
    EXPECT_EQ(frames.first().size(), QSizeF(40, 40)) << "drawn at two pixels per point";
    EXPECT_NE(frames.first(), frames[1]);
}

TEST(AssetsTest, SplashIsANewFullScreenPictureOnEveryRead)
{
    QImage splash = Assets::loadBackgroundBitmap();
    // The splash is at least as high as it is wide, and at least 720 pixels across.
    EXPECT_GE(splash.height(), splash.width());
    EXPECT_GE(splash.width(), 720);
    // Paints over the returned image, then reads again: a caller may change its copy without the
    // next caller seeing it.
    splash.fill(Qt::green);
    EXPECT_NE(Assets::loadBackgroundBitmap().pixel(0, 0), QColor(Qt::green).rgb());
}

TEST(AssetsTest, EveryHolderOfTheBackgroundShowsTheLastPictureInFull)
{
    // Whatever an earlier test left: the first picture of a run makes the texture.
    Assets::setBackgroundBitmapData(BuiltInAssets::background());
    // Keeps a handle from before the change, as a screen already showing the background would. The
    // checks below read through this old handle.
    const Texture held = Assets::backgroundTexture();
    ASSERT_FALSE(held.isNull());
    const QSizeF size = held.size();
    testkit::OffscreenStage stage;
    // size / 2 halves both sides, so this image shows the top left quarter of the background. It
    // tests that a part cut out earlier follows the new picture too.
    Image* shown = stage.add(new Image(held.subTexture(QRectF(QPointF(), size / 2))));
    shown->setSize(40, 40);
    // Counted after the held texture and its part exist, so a texture created by the next call
    // would raise the number.
    const int live = Texture::liveCount();

    // The new picture is wider than high and has its own size. Green in both the first and the
    // last pixel shows that it was stretched over the whole texture, without bars or a cut.
    Assets::setBackgroundBitmapData(picture(QSize(100, 50), 0xff00ff00));
    EXPECT_EQ(Assets::backgroundTexture(), held) << "the same texture";
    EXPECT_EQ(held.size(), size) << "the picture is fitted to it";
    const QImage pixels = held.pixmap().toImage();
    EXPECT_EQ(pixels.pixel(0, 0), 0xff00ff00);
    EXPECT_EQ(pixels.pixel(pixels.width() - 1, pixels.height() - 1), 0xff00ff00) << "in full";
    EXPECT_EQ(stage.pixel(QPointF(20, 20)), QColor(0x00ff00)) << "a part shown before shows it too";
    EXPECT_EQ(Texture::liveCount(), live) << "no second texture";
}

TEST(AssetsTest, TheThreeRobotoFacesAreCarried)
{
    // Without the fonts installed the style list below would say nothing about the built-in files,
    // so the test stops here on failure.
    ASSERT_TRUE(BuiltInAssets::installFonts());
    const QStringList styles = QFontDatabase::styles("Roboto");
    // Checks that these three are present; further styles in the family do no harm.
    for (const char* style : {"Regular", "Bold", "Italic"})
        EXPECT_TRUE(styles.contains(style)) << style;
}
