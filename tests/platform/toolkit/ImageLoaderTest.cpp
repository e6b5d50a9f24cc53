/*
 * Loads pictures from a temporary folder, or ready textures, into loaders on an offscreen stage,
 * and checks sizes, pixels, events and the shared texture cache. A test typically sets a loader's
 * source, waits until a counter of its COMPLETE or IO_ERROR events moves, and validates the stage
 * before it reads a size. The cache is static, so the fixture empties it before and after a test;
 * otherwise one test's textures would change another's counts. The delay tests hold a load back at
 * decoding or at texture creation and then release it in steps.
 */
#include "platform/toolkit/ImageLoader.h"
#include "platform/engine/Image.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/Wait.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A 40 x 20 pixel picture: red on the left half, blue on the right.
QImage halves()
{
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    // The temporary painter is destroyed at the end of this statement, so painting has ended
    // before the image is returned.
    QPainter(&image).fillRect(20, 0, 20, 20, Qt::blue);
    return image;
}

struct Loaded
{
    int completes = 0;
    int errors = 0;
};

// The listeners are attached before any source is set, because a cached picture completes inside
// setSource. They keep a reference to events, so the counters must outlive whatever the loader
// still sends.
ImageLoader* loader(OffscreenStage& screen, Loaded& events)
{
    auto* result = screen.add(new ImageLoader);
    result->addEventListener(Event::COMPLETE, result, [&events](Event&) { ++events.completes; });
    result->addEventListener(Event::IO_ERROR, result, [&events](Event&) { ++events.errors; });
    return result;
}

class ImageLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ImageLoader::textureCache().clear();
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("halves.png");
        ASSERT_TRUE(halves().save(path));
    }
    void TearDown() override { ImageLoader::textureCache().clear(); }

    // Members are destroyed in reverse order, so the stage and its loaders go before the folder is
    // deleted.
    QTemporaryDir folder;
    QString path;
    OffscreenStage screen;
};

} // namespace

TEST_F(ImageLoaderTest, LoadsAPictureAndTakesItsSizeInPoints)
{
    Loaded events;
    auto* image = loader(screen, events);
    image->setTextureScale(2);
    image->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return events.completes > 0; }));
    screen.validate();
    // At texture scale 2 the 40 x 20 pixels take 20 x 10 points, so the two colours meet at x =
    // 10.
    EXPECT_EQ(image->size(), QSizeF(20, 10));
    EXPECT_EQ(events.completes, 1);
    EXPECT_EQ(screen.pixel(QPointF(5, 5)), QColor(Qt::red));
    EXPECT_EQ(screen.pixel(QPointF(15, 5)), QColor(Qt::blue));

    image->setWidth(40);
    screen.validate();
    EXPECT_EQ(image->height(), 20) << "the height follows the picture's aspect";
}

TEST_F(ImageLoaderTest, FitShowsTheWholePictureAndCoverFillsTheBox)
{
    Loaded events;
    auto* image = loader(screen, events);
    image->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return events.completes > 0; }));
    image->setSize(100, 100);

    screen.validate();
    // Fit scales by the smaller of 100 / 40 and 100 / 20, which is 2.5: the picture is 100 x 50
    // points, from y = 25 to 75, and y = 10 shows the stage.
    EXPECT_EQ(screen.pixel(QPointF(50, 10)), QColor(Qt::black)) << "fit leaves bands above and below";
    EXPECT_EQ(screen.pixel(QPointF(10, 50)), QColor(Qt::red));
    EXPECT_EQ(screen.pixel(QPointF(90, 50)), QColor(Qt::blue));

    // Cover takes the larger factor, 5: the picture becomes 200 x 100 points and loses 50 at each
    // side.
    image->setScaleMode(ImageLoader::ScaleMode::Cover);
    screen.validate();
    EXPECT_EQ(screen.pixel(QPointF(40, 5)), QColor(Qt::red)) << "cover fills the box";
    EXPECT_EQ(screen.pixel(QPointF(60, 95)), QColor(Qt::blue));
    // The box shows the middle 20 x 20 pixels: the halves meet at its centre.
    EXPECT_EQ(screen.pixel(QPointF(5, 50)), QColor(Qt::red));
    EXPECT_EQ(screen.pixel(QPointF(95, 50)), QColor(Qt::blue));
}

TEST_F(ImageLoaderTest, SharedCacheServesLaterLoadersUntilCleared)
{
    Loaded first;
    loader(screen, first)->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return first.completes > 0; }));
    EXPECT_EQ(ImageLoader::textureCache().size(), 1);
    // With the file gone, the second loader can complete only from the cache. Its counter is read
    // without a wait, so the event must come during setSource.
    ASSERT_TRUE(QFile::remove(path));

    Loaded second;
    auto* again = loader(screen, second);
    again->setSource(QUrl::fromLocalFile(path));
    EXPECT_EQ(second.completes, 1) << "from the cache, at once";
    EXPECT_TRUE(again->isLoaded());

    ImageLoader::textureCache().clear();
    Loaded third;
    auto* afterClear = loader(screen, third);
    afterClear->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return third.errors > 0; }));
    EXPECT_FALSE(afterClear->isLoaded());
    EXPECT_EQ(third.completes, 0);
}

// A cache keyed by the address alone would hand the second loader the 40 x 20 point texture and
// hold one entry instead of two.
TEST_F(ImageLoaderTest, EachTextureScaleHasItsOwnCacheEntry)
{
    Loaded atOne, atTwo;
    auto* one = loader(screen, atOne);
    one->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return atOne.completes > 0; }));
    auto* two = loader(screen, atTwo);
    two->setTextureScale(2);
    two->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return atTwo.completes > 0; }));
    screen.validate();
    EXPECT_EQ(one->size(), QSizeF(40, 20));
    EXPECT_EQ(two->size(), QSizeF(20, 10)) << "not the size of the first scale's texture";
    EXPECT_EQ(ImageLoader::textureCache().size(), 2);
}

TEST_F(ImageLoaderTest, DelayedTexturesWaitAndQueuedOnesComeApart)
{
    testkit::HandClock clock;
    QTemporaryDir more;
    Loaded events[3];
    ImageLoader* loaders[3];
    for (int i = 0; i < 3; ++i) {
        // Separate files need separate textures; with one shared path, the first texture could
        // complete the other loaders from the cache and bypass the queue.
        const QString file = more.filePath(QString("p%1.png").arg(i));
        ASSERT_TRUE(halves().save(file));
        loaders[i] = loader(screen, events[i]);
        loaders[i]->setTextureQueueDuration(0.5);
        loaders[i]->setDelayTextureCreation(true);
        loaders[i]->setSource(QUrl::fromLocalFile(file));
    }
    ASSERT_TRUE(testkit::waitUntil([&] {
        return std::all_of(std::begin(loaders), std::end(loaders),
                           [](ImageLoader* l) { return l->isWaitingForTexture(); });
    }));
    clock.advance(1);
    EXPECT_EQ(ImageLoader::textureCache().size(), 0) << "no texture while the list scrolls";

    // All three are released at the same moment with a spacing of 0.5: the first completes at
    // once, the second between 0.45 and 0.55, and the third would need another half second.
    for (ImageLoader* each : loaders)
        each->setDelayTextureCreation(false);
    EXPECT_EQ(events[0].completes, 1) << "an idle queue makes the first at once";
    EXPECT_EQ(events[1].completes + events[2].completes, 0);
    clock.advance(0.45);
    EXPECT_EQ(events[1].completes, 0);
    clock.advance(0.1);
    EXPECT_EQ(events[1].completes, 1);
    EXPECT_EQ(events[2].completes, 0);
    loaders[2]->setDelayTextureCreation(true);
    clock.advance(1);
    EXPECT_EQ(events[2].completes, 0) << "delayed again, it left the queue";
    // The last texture was made more than 0.5 ago, so the queue is idle again and the loader
    // completes inside this call.
    loaders[2]->setDelayTextureCreation(false);
    EXPECT_EQ(events[2].completes, 1);
    EXPECT_TRUE(loaders[2]->isLoaded());
}

TEST_F(ImageLoaderTest, DelayedDecodingKeepsTheBytesUntilItEnds)
{
    Loaded events;
    auto* image = loader(screen, events);
    image->setDelayDecoding(true);
    image->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return image->isWaitingForDecoding(); }));
    // The predicate never holds, so the wait runs to its limit and gives an unwanted decode time
    // to show itself.
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_FALSE(image->isWaitingForTexture()) << "not decoded while delayed";
    EXPECT_EQ(events.completes, 0);

    image->setSource(QUrl::fromLocalFile(path));
    EXPECT_TRUE(image->isWaitingForDecoding()) << "the same address keeps its bytes";
    image->setDelayDecoding(false);
    EXPECT_FALSE(image->isWaitingForDecoding());
    ASSERT_TRUE(testkit::waitUntil([&] { return events.completes > 0; }));
    EXPECT_TRUE(image->isLoaded());

    // Bytes of an address the loader left are dropped with it.
    auto* moved = loader(screen, events);
    moved->setDelayDecoding(true);
    moved->setSource(QUrl::fromLocalFile(path + ".none"));
    ASSERT_TRUE(testkit::waitUntil([&] { return events.errors > 0; })) << "a failed fetch is not held";
    // The first loader has put this address in the cache. Without the clearing, the next setSource
    // would be served from there and never hold bytes to decode.
    ImageLoader::textureCache().clear();
    moved->setSource(QUrl::fromLocalFile(path));
    ASSERT_TRUE(testkit::waitUntil([&] { return moved->isWaitingForDecoding(); }));
    moved->setSource(testkit::solidTexture());
    EXPECT_FALSE(moved->isWaitingForDecoding());
    moved->setDelayDecoding(false);
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_EQ(events.completes, 1) << "no decode of the left address";
}

TEST_F(ImageLoaderTest, UnreadablePictureReportsAnErrorAndShowsNothing)
{
    QFile broken(folder.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing flushes the bytes to disk, so the loader finds a file it can read but not decode,
    // unlike the missing file of the other tests.
    broken.close();
    Loaded events;
    auto* image = loader(screen, events);
    image->setSize(50, 50);
    image->setSource(QUrl::fromLocalFile(broken.fileName()));
    ASSERT_TRUE(testkit::waitUntil([&] { return events.errors > 0; }));
    EXPECT_EQ(screen.pixel(QPointF(25, 25)), QColor(Qt::black));
}

TEST_F(ImageLoaderTest, ShowsATextureTinted)
{
    Loaded events;
    auto* image = loader(screen, events);
    // A ready texture needs no wait. Its 8 pixels show as 4 points, and tinting white with
    // 0x00ff00 leaves pure green.
    image->setSource(testkit::solidTexture(Qt::white, QSize(8, 8)));
    image->setColor(0x00ff00);
    screen.validate();
    EXPECT_EQ(image->size(), QSizeF(4, 4));
    EXPECT_EQ(screen.pixel(QPointF(2, 2)), QColor(Qt::green));
}

TEST_F(ImageLoaderTest, DisposedWhileLoadingNeverCompletes)
{
    Loaded events;
    auto* image = loader(screen, events);
    image->setSource(QUrl::fromLocalFile(path));
    // Disposed straight after the load starts; the wait that follows lets a late result arrive,
    // and neither event may come of it.
    image->dispose();
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_EQ(events.completes, 0);
    EXPECT_EQ(events.errors, 0);
}
