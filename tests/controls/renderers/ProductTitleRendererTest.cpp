/*
 * Checks the top section of a product card: the picture area, the title and the favourite button.
 * The full picture and the placeholder share the standard slot, while a small preview has a slot
 * of its own and fills in during the load. Records come from the demo menu and pictures from the
 * demo server, which can hold back or fail an answer so that the states in between can be looked
 * at. Results are kept in static caches, which a test may fill beforehand and which are emptied
 * after it.
 */
#include "controls/renderers/ProductTitleRenderer.h"

#include "../ShellScreenKit.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/CacheManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "support/DemoMenu.h"
#include "support/DemoServerFixture.h"
#include "support/Pictures.h"
#include "support/Wait.h"
#include "theme/Assets.h"

#include <QTemporaryDir>

namespace {

using app::Place;
using app::ProductCardSection;
using app::ProductTitleRenderer;
using app::User;
using common::CacheManager;
using platform::ImageLoader;

const QString MARGHERITA = QStringLiteral("pictures/cards/margherita.png");
const QString MARGHERITA_PREVIEW = QStringLiteral("pictures/cards/margherita-small.png");

// Runs each test with the demo server up and the "cards" menu loaded, its picture addresses
// pointing at that server.
class ProductTitleRendererTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because load() needs the server's address.
        DemoServerFixture::SetUp();
        load();
    }
    void TearDown() override
    {
        // No load may be on its way when the test ends.
        for (const char* picture : {"i_margherita", "i_focaccia", "i_calzone", "i_pepperoni"}) {
            const QString source = Place::getImageData(picture).source;
            EXPECT_TRUE(testkit::waitUntil([&source] { return !CacheManager::isLoading(source); }));
        }
        // Emptied once the loads are over, as a late picture would otherwise land in the cache
        // again and show up in the next test. The base is torn down last, since its server answers
        // the loads waited for above.
        CacheManager::clear();
        DemoServerFixture::TearDown();
    }

    void load(const QJsonObject& settings = {})
    {
        testkit::loadDemoMenu("cards", "180", server.baseUrl() + "/files", settings);
    }

    // The title is the first of a product's card sections. The record is returned by value, so a
    // test can change its copy.
    static ProductCardSection titleOf(const QString& productId)
    {
        return app::productCardSections(Place::getProductById(productId)).first();
    }

    // Returns a title that is already laid out. The default width of 343 leaves 327 for the
    // picture, 8 being kept free on either side.
    ProductTitleRenderer* show(const ProductCardSection& record, qreal width = 343)
    {
        auto* title = kit.show(new ProductTitleRenderer);
        title->setWidth(width);
        title->setData(QVariant::fromValue(record));
        kit.stage.validate();
        return title;
    }

    // The record again, as the card's refresh hands it over.
    void refresh(ProductTitleRenderer* title)
    {
        // The record is copied out first, because the empty value then replaces it. That value
        // makes the second assignment a change although the record is the same, and with no
        // validation in between the empty state is not laid out.
        const QVariant record = title->data();
        title->setData(QVariant());
        title->setData(record);
        kit.stage.validate();
    }

    static bool showsPlaceholder(const ProductTitleRenderer* title)
    {
        return title->standardSlot()->texture() == app::Assets::defaultTexture.texture();
    }

    // The full picture's slot shows a picture of its own.
    static bool showsFullPicture(const ProductTitleRenderer* title)
    {
        // The placeholder is a texture in this same slot, so a loaded slot alone does not prove
        // that the product's picture has come.
        return title->standardSlot()->isLoaded() && !showsPlaceholder(title);
    }

    QString fileUrl(const QString& name) const { return server.fileUrl(name); }

    // Waits until the cache has no load of the full picture under way, whether it ended in a
    // picture or in an error.
    bool loadsSettle()
    {
        return testkit::waitUntil([this] { return !CacheManager::isLoading(fileUrl(MARGHERITA)); });
    }

    ShellScreenKit kit;
};

TEST_F(ProductTitleRendererTest, ThePictureAreaFollowsTheFullPicturesSize)
{
    const struct
    {
        const char* product;
        qreal area;
    } rows[] = {
        {"c101", 245}, // 600 * 327 / 800 = 245.25
        {"c108", 130}, // no size: 0.4 * 327 = 130.8
    };
    for (const auto& row : rows) {
        ProductTitleRenderer* title = show(titleOf(row.product));
        EXPECT_EQ(title->pictureHeight(), row.area) << row.product;
        // The title stands below the picture with 8 above the picture and 8 between them. Another
        // 8 under the title makes up the 24 in the height.
        EXPECT_EQ(title->titleLabel()->y(), 8 + row.area + 8) << row.product;
        EXPECT_EQ(title->height(), row.area + title->titleLabel()->height() + 24) << row.product;
    }
}

TEST_F(ProductTitleRendererTest, TheFavouriteButtonShowsForASignedInGuestWithFavouritesOnAndNoPresent)
{
    // The first row meets the three conditions, and each later row breaks just one of them, so a
    // hidden button points to that condition.
    const struct
    {
        bool signedIn;
        const char* favorites;
        bool present;
        bool shown;
    } rows[] = {
        {true, "Y", false, true},
        {false, "Y", false, false},
        {true, "N", false, false},
        {true, "Y", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.signedIn << row.favorites << row.present);
        load({{"FAVORITES_ENABLED", row.favorites}});
        User::setIsAuthed(row.signedIn);
        ProductCardSection record = titleOf("c102");
        record.isPresent = row.present;
        ProductTitleRenderer* title = show(record);
        EXPECT_EQ(title->favoriteButton()->isVisible(), row.shown);
        const platform::Label* label = title->titleLabel();
        // The title gives way to the button: at a width of 343 it ends at 295 beside the button
        // and at 335 without it.
        EXPECT_EQ(title->width() - label->x() - label->width(), row.shown ? 48 : 8);
    }
}

TEST_F(ProductTitleRendererTest, TheFavouriteIconFollowsTheGuestsFavouritesOnARefresh)
{
    User::setIsAuthed(true);
    User::setFavoriteProducts({"c102"});
    ProductTitleRenderer* title = show(titleOf("c102"));
    // Reads the button's icon afresh on each call, so the same lambda serves before and after the
    // refresh.
    const auto icon = [title] {
        return qobject_cast<platform::Image*>(title->favoriteButton()->defaultIcon())->texture();
    };
    EXPECT_EQ(icon(), app::Assets::productFavoriteSelectedTexture.texture());
    User::removeFavorite("c102");
    refresh(title);
    EXPECT_EQ(icon(), app::Assets::productFavoriteTexture.texture());
}

TEST_F(ProductTitleRendererTest, AFullPictureDecodedEarlierShowsAtOnceWithoutThePreview)
{
    // Only the picture's size matters here, so its pixels are left unset. 800 by 600 at a width of
    // 327 gives 245.25, cut to 245.
    CacheManager::addBitmap(fileUrl(MARGHERITA), QImage(800, 600, QImage::Format_ARGB32_Premultiplied));
    ProductTitleRenderer* title = show(titleOf("c101"));
    EXPECT_TRUE(showsFullPicture(title));
    EXPECT_FALSE(title->previewSlot()->isVisible());
    EXPECT_EQ(title->standardSlot()->size(), QSizeF(327, 245));
    // Neither the full picture nor the preview may be asked for when the full one is at hand.
    EXPECT_TRUE(server.files().fetched().isEmpty());
}

TEST_F(ProductTitleRendererTest, ACachedPreviewFillsTheSlotWhileTheFullPictureLoadsAndThenGivesWay)
{
    const platform::Texture preview = testkit::solidTexture(Qt::red);
    // The preview is put under the key made from its address, so the title finds it without a
    // request.
    CacheManager::textureCache().insert(ImageLoader::cacheKey(QUrl(fileUrl(MARGHERITA_PREVIEW)), 1), preview);
    server.files().stallNext(MARGHERITA);
    ProductTitleRenderer* title = show(titleOf("c101"));
    // Once the request has reached the server and is held there, the state during the load stays
    // put and can be checked without a race.
    ASSERT_TRUE(testkit::waitUntil([this] { return server.files().fetchCount(MARGHERITA) == 1; }));
    EXPECT_TRUE(title->previewSlot()->isVisible());
    EXPECT_EQ(title->previewSlot()->texture(), preview);
    EXPECT_TRUE(title->standardSlot()->texture().isNull()) << "no placeholder under a preview at hand";

    server.files().releaseStalled();
    ASSERT_TRUE(testkit::waitUntil([title] { return showsFullPicture(title); }));
    EXPECT_FALSE(title->previewSlot()->isVisible());
    // The preview's texture is let go as well, not merely hidden.
    EXPECT_TRUE(title->previewSlot()->texture().isNull());
    EXPECT_EQ(server.files().fetchCount(MARGHERITA), 1);
    kit.stage.savePng("product-title-loaded");
}

TEST_F(ProductTitleRendererTest, AFailedFullPictureKeepsThePreviewAndIsNotAskedForAgain)
{
    const platform::Texture preview = testkit::solidTexture(Qt::red);
    CacheManager::textureCache().insert(ImageLoader::cacheKey(QUrl(fileUrl(MARGHERITA_PREVIEW)), 1), preview);
    server.files().failNext(MARGHERITA, 404);
    ProductTitleRenderer* title = show(titleOf("c101"));
    ASSERT_TRUE(testkit::waitUntil([this] { return server.files().fetchCount(MARGHERITA) == 1; }));
    ASSERT_TRUE(loadsSettle());
    // The condition is never true, so this is a plain wait of 100 ms, time in which a second
    // request would reach the server and be counted.
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_TRUE(title->previewSlot()->isVisible());
    EXPECT_EQ(title->previewSlot()->texture(), preview);
    EXPECT_EQ(server.files().fetchCount(MARGHERITA), 1);
}

TEST_F(ProductTitleRendererTest, APreviewAtAnAddressTheTransportRefusesIsNotLoaded)
{
    QTemporaryDir folder;
    const QString onDisk = folder.filePath("preview.png");
    // The file really exists, so an empty preview slot below cannot be put down to a missing
    // picture.
    ASSERT_TRUE(QImage(8, 8, QImage::Format_ARGB32_Premultiplied).save(onDisk));
    for (const QString& address :
         {QUrl::fromLocalFile(onDisk).toString(), QStringLiteral("http://192.0.2.1/pictures/preview.png")}) {
        SCOPED_TRACE(address.toStdString());
        ProductCardSection record = titleOf("c101");
        record.preview.source = address;
        ProductTitleRenderer* title = show(record);
        // The address must not even reach the slot; a load that was started and then failed would
        // leave it set.
        EXPECT_TRUE(title->previewSlot()->sourceUrl().isEmpty());
        EXPECT_FALSE(title->previewSlot()->isVisible());
        EXPECT_TRUE(showsPlaceholder(title)) << "the placeholder waits for the full picture";
        kit.stage.savePng("product-title-refused-preview");
        ASSERT_TRUE(testkit::waitUntil([title] { return showsFullPicture(title); }));
        title->removeFromParent(true);
        // Without this the second address would find the full picture decoded already, and the
        // placeholder expected above would not appear.
        CacheManager::clear();
    }
}

TEST_F(ProductTitleRendererTest, WithoutAFullPictureThePlaceholderShowsAtItsOwnSize)
{
    ProductTitleRenderer* title = show(titleOf("c102"));
    EXPECT_TRUE(showsPlaceholder(title));
    // The placeholder keeps the texture's own size and is not stretched over the picture area.
    EXPECT_EQ(title->standardSlot()->size(), app::Assets::defaultTexture->size());
    EXPECT_FALSE(title->previewSlot()->isVisible());
}

TEST_F(ProductTitleRendererTest, AProgressReportOfAPictureWithoutASizeIsNoResult)
{
    // The answer is held back so that the report below arrives while the load is still open. A
    // title that took the report for the end of the load would miss the picture that follows.
    server.files().stallNext(MARGHERITA);
    ProductTitleRenderer* title = show(titleOf("c101"));
    ASSERT_TRUE(testkit::waitUntil([this] { return server.files().fetchCount(MARGHERITA) == 1; }));
    // What the image cache reports while a picture served without a size loads.
    title->dispatchEventWith(common::CustomEvent::CACHE, false,
                             QVariantMap{{"fileProgress", 0.0},
                                         {"bytesLoaded", 4000},
                                         {"bytesTotal", 0},
                                         {"source", fileUrl(MARGHERITA)}});
    server.files().releaseStalled();
    EXPECT_TRUE(testkit::waitUntil([title] { return showsFullPicture(title); }))
        << "still waiting for the picture after the report";
}

TEST_F(ProductTitleRendererTest, AFullPictureShowsAlsoServedWithoutASizeOrWithoutAPreview)
{
    // c109 is served without a size announcement; c108 has no preview to wait behind.
    for (const char* id : {"c109", "c108"}) {
        SCOPED_TRACE(id);
        ProductTitleRenderer* title = show(titleOf(id));
        EXPECT_TRUE(testkit::waitUntil([title] { return showsFullPicture(title); }));
        title->removeFromParent(true);
    }
}

TEST_F(ProductTitleRendererTest, ARefreshWithTheSameProductLoadsNothingAgain)
{
    ProductTitleRenderer* title = show(titleOf("c101"));
    ASSERT_TRUE(testkit::waitUntil([title] { return showsFullPicture(title); }));
    // Counts the requests for files of any name, so a second load of the preview would show up
    // too.
    const qsizetype fetched = server.files().fetched().size();
    refresh(title);
    testkit::waitUntil([] { return false; }, 100);
    EXPECT_EQ(server.files().fetched().size(), fetched);
    EXPECT_TRUE(showsFullPicture(title));

    // Another product is drawn anew: its placeholder, not the picture before.
    title->setData(QVariant::fromValue(titleOf("c102")));
    kit.stage.validate();
    // Checked straight after the new record is laid out: the reused renderer must have dropped the
    // picture of the product before.
    EXPECT_TRUE(showsPlaceholder(title));
}

} // namespace
