/*
 * Checks the map tiles of the demo server in two ways: over HTTP for status, size, refusals and
 * the log of fetches, and by drawing neighbouring tiles directly to see that roads meet at their
 * shared edge. For the latter, roadsAcross reduces a line of pixels to the middles of the roads on
 * it, and expectSameRoads compares two such lists.
 */
#include "DemoServer.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Fetched
{
    int status = 0;
    QImage picture;
};

class MapTilesTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(server.listen(0), 0); }

    Fetched fetch(const QString& path)
    {
        QNetworkReply* reply = client.get(QNetworkRequest(QUrl(server.baseUrl() + path)));
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 15000));
        // A body that is not a PNG, such as that of a refusal, gives a null image, so only the
        // status is of use then.
        const Fetched fetched{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              QImage::fromData(reply->readAll(), "PNG")};
        reply->deleteLater();
        return fetched;
    }

    // Where roads cross a line of the tile: the middles of its runs of white road fill, the line
    // being a column (vertical) or a row of the tile.
    static QList<double> roadsAcross(const QImage& tile, int line, bool vertical)
    {
        QList<double> middles;
        int runStart = -1;
        // The loop goes one step past the last pixel, where road is false, so that a run touching
        // the edge is closed too. The width serves as the length of columns as well, which holds
        // for square tiles.
        for (int i = 0; i <= tile.width(); ++i) {
            const bool road = i < tile.width() &&
                              tile.pixel(vertical ? line : i, vertical ? i : line) == qRgb(255, 255, 255);
            if (road && runStart < 0)
                runStart = i;
            if (!road && runStart >= 0) {
                // Here i is the first pixel after the run: white pixels 10 to 13 end at i = 14 and
                // give (10 + 13) / 2 = 11.5.
                middles.append((runStart + i - 1) / 2.0);
                runStart = -1;
            }
        }
        return middles;
    }

    static void expectSameRoads(const QList<double>& one, const QList<double>& other)
    {
        ASSERT_FALSE(one.isEmpty()) << "the sample edge crosses a road";
        // The sizes must agree before the loop, which uses the index of one list in the other.
        ASSERT_EQ(one.size(), other.size());
        // The tolerance of 3.5 is the 3 pixels a diagonal road may move plus half a pixel, the
        // step in which middles are counted.
        for (qsizetype i = 0; i < one.size(); ++i)
            EXPECT_NEAR(one.at(i), other.at(i), 3.5);
    }

    demo::DemoServer server;
    QNetworkAccessManager client;
};

} // namespace

TEST_F(MapTilesTest, DrawsEveryTileOfTheLevelAndLogsEachFetch)
{
    const Fetched tile = fetch("/tiles/14/9904/5121.png");
    EXPECT_EQ(tile.status, 200);
    EXPECT_EQ(tile.picture.size(), QSize(256, 256));
    EXPECT_EQ(fetch("/tiles/0/0/0.png").status, 200);
    // Level 2 has 4 columns and 4 rows, numbered 0 to 3, so 4 is the first number outside in
    // either direction.
    const std::pair<const char*, int> refused[] = {
        {"/tiles/2/4/0.png", 404}, {"/tiles/2/0/4.png", 404}, {"/tiles/23/0/0.png", 404},
        {"/tiles/a/0/0.png", 404}, {"/tiles/1/0/0.jpg", 404}, {"/tiles/1/-1/0.png", 404},
    };
    for (const auto& [path, status] : refused)
        EXPECT_EQ(fetch(path).status, status) << path;
    // Only the two served tiles are in the log, in the order of their fetches; the refused paths
    // left no entry.
    EXPECT_EQ(server.tiles().fetched(), (QList<QString>{"14/9904/5121", "0/0/0"}));

    server.tiles().failNext("14/9904/5121", 503);
    EXPECT_EQ(fetch("/tiles/14/9904/5121.png").status, 503);
    EXPECT_EQ(fetch("/tiles/14/9904/5121.png").status, 200) << "only the next fetch fails";
}

TEST_F(MapTilesTest, RoadsRunOnAcrossTileEdges)
{
    // The grid takes a tile's first row and column, so the lines next to the edges are compared:
    // they lie 3 pixels apart, over which a diagonal road moves by 3.
    const QImage tile = demo::MapTiles::draw(14, 9904, 5121);
    // Column 1 of the right neighbour is column 256 + 1 = 257 counted from this tile, 3 away from
    // 254.
    expectSameRoads(roadsAcross(tile, 254, true), roadsAcross(demo::MapTiles::draw(14, 9905, 5121), 1, true));
    expectSameRoads(roadsAcross(tile, 254, false),
                    roadsAcross(demo::MapTiles::draw(14, 9904, 5122), 1, false));
}
