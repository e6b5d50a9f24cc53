/*
 * Lays out home banners and the picture view inside them, and checks sizes, taps, placeholders and
 * texture lifetime. A banner takes a preview key, fixes its picture's height from the size the
 * menu gives, and shows the placeholder until the picture arrives or for good if it fails. The
 * later tests use CachedPicture alone, with bitmaps put in the cache beforehand or with no picture
 * at all. Sizes and pixels are read after the stage has been validated.
 */
#include "controls/fragments/MainHomeFragment.h"

#include "../HomeFixture.h"
#include "common/utils/managers/CacheManager.h"
#include "controls/components/CachedPicture.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/Label.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/Assets.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using app::CachedPicture;
using app::MainHomeFragment;

// A plain colour lets one pixel tell which picture is shown.
QImage filled(const QSize& size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class MainHomeFragmentTest : public HomeFixture
{
protected:
    // The default width of 356 leaves 340 for the picture, 8 on either side.
    MainHomeFragment* banner(const QString& preview, qreal width = 356)
    {
        auto* made = kit->show(new MainHomeFragment(width));
        made->setData(QVariantMap{{"operation", "SHARE"}, {"title", "Invite"}, {"preview", preview}});
        kit->stage.validate();
        return made;
    }

    static bool showsPlaceholder(const CachedPicture* picture)
    {
        // Both halves matter: no picture of its own, and the theme's default texture in its place.
        return !picture->hasPicture() && picture->image()->texture() == app::Assets::defaultTexture.texture();
    }
};

TEST_F(MainHomeFragmentTest, ThePicturesProportionsSetTheHeightOnceAndForAll)
{
    loadMenu();
    struct Row
    {
        const char* preview;
        qreal picture;
    };
    // i_share is 600 x 300, i_auth has no size, i_unknown is no picture of the menu.
    for (const Row& row : {Row{"i_share", 170}, Row{"i_auth", 250}, Row{"i_unknown", 250}}) {
        MainHomeFragment* made = banner(row.preview);
        EXPECT_EQ(made->picture()->height(), row.picture) << row.preview;
        EXPECT_EQ(made->height(), 32 + row.picture + 8) << row.preview;
        EXPECT_EQ(made->picture()->width(), 356 - 16) << row.preview;
        EXPECT_EQ(made->title()->text(), "Invite");
        EXPECT_TRUE(showsPlaceholder(made->picture())) << row.preview << " until its picture comes";
        made->dispose();
    }

    // A picture that comes late takes the picture's place, not more room.
    MainHomeFragment* late = banner("i_auth");
    // The picture arrives while the wait runs; validating afterwards gives the layout its chance
    // to change, and the height must still be 290.
    ASSERT_TRUE(testkit::waitUntil([late] { return late->picture()->hasPicture(); }));
    kit->stage.validate();
    EXPECT_EQ(late->height(), 290);
    EXPECT_EQ(late->picture()->image()->size(), QSizeF(340, 250)) << "covers its place";
    kit->stage.savePng("home-banner-late-picture");

    // A failed picture leaves the placeholder.
    MainHomeFragment* failing = banner("i_birthday");
    // A failure sets no picture to wait for, so the end of the load is awaited instead. Checking
    // earlier would find the placeholder merely because the load was still running.
    ASSERT_TRUE(testkit::waitUntil(
        [] { return !common::CacheManager::isLoading(app::Place::getImageData("i_birthday").source); }));
    EXPECT_TRUE(showsPlaceholder(failing->picture()));
    EXPECT_EQ(failing->height(), 210);
}

TEST_F(MainHomeFragmentTest, TheWholeBannerIsOneTapTarget)
{
    loadMenu();
    MainHomeFragment* made = banner("i_share");
    int taps = 0;
    made->addEventListener(platform::Event::TRIGGERED, made, [&taps](platform::Event&) { ++taps; });
    testkit::tap(made->title());
    testkit::tap(made->picture());
    // This point lies 3 from the left and 3 from the bottom, in the margin outside both title and
    // picture, so it is the banner itself that must react.
    testkit::tapAt(kit->stage.stage(), made->mapToScene(QPointF(3, made->height() - 3)));
    EXPECT_EQ(taps, 3);
    EXPECT_EQ(made->data().value("operation"), "SHARE");
}

TEST_F(MainHomeFragmentTest, APictureViewFreesItsTextureForTheNextAndWhenItGoes)
{
    const QString first = "http://127.0.0.1:9/first.png";
    const QString second = "http://127.0.0.1:9/second.png";
    // With both bitmaps in the cache, setModel finds its picture without a download, and the test
    // needs no waiting.
    common::CacheManager::addBitmap(first, filled(QSize(60, 30), 0xff0000));
    common::CacheManager::addBitmap(second, filled(QSize(30, 60), 0x00ff00));
    // The count is taken before the view exists, so the differences below are the view's own
    // textures.
    const int before = platform::Texture::liveCount();

    auto* picture = kit->show(new CachedPicture(CachedPicture::PlaceholderFit::Width));
    picture->setSize(100, 100);
    common::ImageModel model;
    model.source = first;
    picture->setModel(model);
    kit->stage.validate();
    EXPECT_TRUE(picture->hasPicture());
    EXPECT_EQ(platform::Texture::liveCount(), before + 1);

    model.source = second;
    picture->setModel(model);
    kit->stage.validate();
    EXPECT_EQ(platform::Texture::liveCount(), before + 1) << "the first one went";
    EXPECT_EQ(kit->stage.pixel(QPointF(50, 50)), QColor(0x00ff00));

    // An empty model takes the view back to the placeholder, whose texture is shared and not
    // counted as the view's.
    picture->setModel(common::ImageModel());
    kit->stage.validate();
    EXPECT_EQ(platform::Texture::liveCount(), before) << "the placeholder is the theme's";

    picture->setModel(model);
    picture->dispose();
    // Deletion is deferred in Qt, so the posted delete events are sent by hand; otherwise the
    // texture could still be alive at the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(platform::Texture::liveCount(), before);
}

TEST_F(MainHomeFragmentTest, ThePlaceholderShrinksToThreeQuartersOfItsSide)
{
    // The placeholder is 96 points square.
    const qreal side = app::Assets::defaultTexture->width();
    struct Row
    {
        CachedPicture::PlaceholderFit fit;
        QSizeF box;
        qreal scale;
    };
    // The scale is 0.75 x the chosen side / 96, capped at 1 so the placeholder is never enlarged.
    // A width of 100 gives 75 / 96 = 0.78125, while 200 would give 150 / 96 and stays at 1. The
    // other side is ignored: in the 50 x 250 box a fit by height keeps the full 96 points.
    const QList<Row> table{
        {CachedPicture::PlaceholderFit::Width, {200, 50}, 1},
        {CachedPicture::PlaceholderFit::Width, {100, 300}, 0.75 * 100 / side},
        {CachedPicture::PlaceholderFit::Height, {300, 100}, 0.75 * 100 / side},
        {CachedPicture::PlaceholderFit::Height, {50, 250}, 1},
    };
    for (const Row& row : table) {
        auto* picture = kit->show(new CachedPicture(row.fit));
        picture->setSize(row.box.width(), row.box.height());
        kit->stage.validate();
        EXPECT_DOUBLE_EQ(picture->image()->scaleX(), row.scale) << row.box.width() << "x" << row.box.height();
        // Twice the left offset plus the drawn width equals the box width when centred. The offset
        // may be negative: for 50 points it is -23, and -46 + 96 = 50.
        EXPECT_DOUBLE_EQ(picture->image()->x() * 2 + side * row.scale, row.box.width()) << "centred";
        picture->dispose();
    }
}

} // namespace
