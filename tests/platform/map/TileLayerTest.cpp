#include "platform/map/TileLayer.h"
#include "platform/map/MapView.h"
#include "platform/map/WebMercator.h"

#include "support/DemoServerFixture.h"
#include "support/OffscreenStage.h"
#include "support/Wait.h"

#include <QSet>

#include <gtest/gtest.h>

using platform::MapView;
using platform::TileKey;
using platform::TileLayer;
using platform::WebMercator;

namespace {

const QPointF MOSCOW = WebMercator::toWorld(37.6173, 55.7558);

QString name(const TileKey& key)
{
    return QStringLiteral("%1/%2/%3").arg(key.z).arg(key.x).arg(key.y);
}

// A 360 x 550 map over Moscow at scale 1/32 (tile zoom 14) with the demo server's road map.
class TileLayerTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        map = screen.add(new MapView);
        map->setSize(360, 550);
        map->moveTo(MOSCOW, 1.0 / 32, 0);
    }

    TileLayer* tiles() { return map->tileLayer(); }

    // The tiles of the zoom that cover the map and one tile around it.
    QSet<QString> wanted(int zoom) const
    {
        const double tile = WebMercator::WORLD_SIZE / std::exp2(zoom);
        const QRectF area = map->visibleArea().adjusted(-tile, -tile, tile, tile);
        QSet<QString> names;
        for (int y = int(area.top() / tile); y <= int(area.bottom() / tile); ++y)
            for (int x = int(area.left() / tile); x <= int(area.right() / tile); ++x)
                names.insert(name({zoom, x, y}));
        return names;
    }

    QSet<QString> held() const
    {
        QSet<QString> names;
        for (const TileKey& key : map->tileLayer()->heldTiles())
            names.insert(name(key));
        return names;
    }

    bool settled()
    {
        return testkit::waitUntil(
            [this] { return tiles()->fetchingTiles().isEmpty() && held().contains(wanted(tiles()->zoom())); },
            15000);
    }

    testkit::OffscreenStage screen;
    MapView* map = nullptr;
};

} // namespace

TEST_F(TileLayerTest, FetchesTheViewAndOneTileAroundFromTheTemplateOnlyAndDrawsThem)
{
    map->setTiles(server.tileUrlTemplate());
    EXPECT_EQ(tiles()->fetchingTiles().size(), TileLayer::PARALLEL_FETCHES) << "a few at a time";
    ASSERT_TRUE(settled());
    EXPECT_EQ(held(), wanted(14));
    const QList<QString> fetched = server.tiles().fetched();
    EXPECT_EQ(QSet<QString>(fetched.begin(), fetched.end()), wanted(14));
    EXPECT_EQ(fetched.size(), wanted(14).size()) << "each tile once";
    EXPECT_TRUE(server.files().fetched().isEmpty());
    EXPECT_EQ(tiles()->tileUrl({14, 9904, 5121}).toString(), server.baseUrl() + "/tiles/14/9904/5121.png");

    EXPECT_NE(screen.pixel(QPointF(180, 275)), QColor(MapView::BACKGROUND));
    screen.savePng("map-tiles");
}

TEST_F(TileLayerTest, ZoomingAwayDropsTheTilesMoreThanOneLevelOffAndCancelsTheirFetches)
{
    map->setTiles(server.tileUrlTemplate());
    ASSERT_TRUE(settled());
    map->setScale(1.0 / 64);
    ASSERT_FALSE(tiles()->holds({13, int(MOSCOW.x() / 16384), int(MOSCOW.y() / 16384)}));
    EXPECT_NE(screen.pixel(QPointF(180, 275)), QColor(MapView::BACKGROUND))
        << "zoom 14 stands in, scaled, until zoom 13 arrives";
    ASSERT_TRUE(settled());
    map->setScale(1.0 / 128);
    QSet<int> zooms;
    for (const TileKey& key : tiles()->heldTiles())
        zooms.insert(key.z);
    EXPECT_EQ(zooms, (QSet<int>{13})) << "zoom 14 went at once";
    ASSERT_TRUE(settled());
    for (const TileKey& key : tiles()->heldTiles())
        EXPECT_TRUE(key.z == 12 || key.z == 13) << name(key).toStdString();

    // Fetches under way for a level that falls out of reach are given up.
    map->setScale(1.0 / 16);
    EXPECT_FALSE(tiles()->fetchingTiles().isEmpty());
    map->setScale(1.0 / 128);
    for (const TileKey& key : tiles()->fetchingTiles())
        EXPECT_EQ(key.z, 12) << name(key).toStdString();
    EXPECT_TRUE(settled());
}

TEST_F(TileLayerTest, AFailingTileLeavesTheBackgroundAndIsNotAskedForAgainOnTheSameLevel)
{
    const QPointF centre = MOSCOW;
    const TileKey middle{14, int(centre.x() / 8192), int(centre.y() / 8192)};
    server.tiles().failNext(name(middle), 503);
    map->setTiles(server.tileUrlTemplate());
    ASSERT_TRUE(testkit::waitUntil(
        [this] { return held().size() == wanted(14).size() - 1 && tiles()->fetchingTiles().isEmpty(); },
        15000));
    EXPECT_FALSE(tiles()->holds(middle));
    const QPointF inMiddle = map->toLocal(QPointF((middle.x + 0.5) * 8192, (middle.y + 0.5) * 8192));
    EXPECT_EQ(screen.pixel(inMiddle), QColor(MapView::BACKGROUND));
    map->setCenter(MOSCOW + QPointF(100, 100));
    EXPECT_TRUE(tiles()->fetchingTiles().isEmpty());
}

TEST_F(TileLayerTest, OnlyHttpsOrTheLoopbackHostIsFetchedAndNeverWithCredentials)
{
    const QString port = QString::number(server.port());
    const std::pair<QString, bool> table[] = {
        {"https://tiles.example.com/{z}/{x}/{y}.png", true},
        {"http://127.0.0.1:" + port + "/tiles/{z}/{x}/{y}.png", true},
        {"http://localhost:" + port + "/tiles/{z}/{x}/{y}.png", true},
        {"http://[::1]:" + port + "/tiles/{z}/{x}/{y}.png", true},
        {"http://tiles.example.com/{z}/{x}/{y}.png", false},
        {"http://10.0.0.1/{z}/{x}/{y}.png", false},
        {"https://name:secret@tiles.example.com/{z}/{x}/{y}.png", false},
        {"http://name:secret@127.0.0.1:" + port + "/tiles/{z}/{x}/{y}.png", false},
        {"ftp://127.0.0.1/{z}/{x}/{y}.png", false},
        {"file:///tmp/{z}/{x}/{y}.png", false},
        {"not a url {z}", false},
    };
    for (const auto& [urlTemplate, accepted] : table)
        EXPECT_EQ(TileLayer::acceptsTemplate(urlTemplate), accepted) << urlTemplate.toStdString();

    for (const auto& [urlTemplate, accepted] : table) {
        if (accepted || !urlTemplate.contains(port))
            continue;
        map->setTiles(urlTemplate);
        EXPECT_FALSE(tiles()->isFetching());
        EXPECT_TRUE(tiles()->fetchingTiles().isEmpty());
    }
    // Fetches start as the view is set, so a refused template shows at once that it asks nothing.
    map->setTiles("http://tiles.example.com/{z}/{x}/{y}.png");
    map->setScale(1.0 / 16);
    EXPECT_TRUE(tiles()->fetchingTiles().isEmpty());
    map->setTiles(server.tileUrlTemplate());
    EXPECT_FALSE(tiles()->fetchingTiles().isEmpty());
}
