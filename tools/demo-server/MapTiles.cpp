/*
 * Draws map tiles on request instead of storing them. Roads are line equations in the pixel space
 * of a whole zoom level, and a tile is a 256-pixel window on that space, which makes roads meet at
 * tile edges. A request is checked, logged under its normalised name, answered with a queued
 * failure if there is one, and otherwise drawn and sent as PNG.
 */
#include "MapTiles.h"

#include <QBuffer>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

namespace demo {

namespace {

// Written without alpha bits: the RGB32 image has no alpha, and QColor built from a QRgb is
// opaque.
constexpr QRgb LAND = 0xf1ede4;
constexpr QRgb GRID = 0xd6d0c2;
constexpr QRgb ROAD = 0xffffff;
constexpr QRgb ROAD_EDGE = 0xcfc8b8;
constexpr QRgb LABEL = 0x9a9282;

// Roads of one direction: lines a * px + b * py = offset + k * spacing in the level's pixels.
struct RoadFamily
{
    double a, b, spacing, offset;
};
// The first family is horizontal, with roads at y = 180, 510, 840 and so on; the second is nearly
// vertical, the third diagonal.
constexpr RoadFamily ROADS[] = {{0, 1, 330, 180}, {1, 0.12, 410, 90}, {1, 1, 900, 60}};

// Digits and the slash in 3 x 5 cells, one row of bits per line.
constexpr unsigned char GLYPHS[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {1, 1, 2, 4, 4},
};

// A label without fonts, so the server needs no windowing system.
void drawLabel(QPainter& painter, const QString& text, QPointF at, qreal cell)
{
    for (const QChar c : text) {
        // Digits index their own glyph and the slash is entry 10. Any other character gives -1 and
        // is skipped without taking up room.
        const int glyph = c == u'/' ? 10 : c.digitValue();
        if (glyph < 0)
            continue;
        // In a row's bits 4 is the left cell, 2 the middle and 1 the right, so 5 paints both sides
        // and 7 the full width.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (GLYPHS[glyph][row] & (4 >> column))
                    painter.fillRect(QRectF(at.x() + column * cell, at.y() + row * cell, cell, cell),
                                     QColor(LABEL));
        // Three columns and a blank one: with cells of 2 pixels a character takes 8.
        at.rx() += 4 * cell;
    }
}

void drawRoads(QPainter& painter, double left, double top)
{
    QPainterPath roads;
    const double size = MapTiles::TILE_SIZE;
    for (const RoadFamily& family : ROADS) {
        // The values of a*px + b*py over the tile's corners bound the lines that cross it.
        const double values[] = {family.a * left + family.b * top, family.a * (left + size) + family.b * top,
                                 family.a * left + family.b * (top + size),
                                 family.a * (left + size) + family.b * (top + size)};
        const double low = *std::min_element(std::begin(values), std::end(values));
        const double high = *std::max_element(std::begin(values), std::end(values));
        // The 20-pixel margin catches roads whose centre lies just outside the tile but whose
        // width reaches in. The horizontal road at 510 is drawn in tile row 1 at 254 and again in
        // row 2 at -2; without the margin row 2 would miss its part.
        for (double k = std::ceil((low - family.offset - 20) / family.spacing);
             family.offset + k * family.spacing <= high + 20; ++k) {
            const double value = family.offset + k * family.spacing;
            // Two far points of the line, in tile pixels.
            if (family.b != 0) {
                // The line runs a full tile beyond both sides, so its flat ends stay out of sight.
                const double x0 = -size, x1 = 2 * size;
                roads.moveTo(x0, (value - family.a * (left + x0)) / family.b - top);
                roads.lineTo(x1, (value - family.a * (left + x1)) / family.b - top);
            } else {
                roads.moveTo(value / family.a - left, -size);
                roads.lineTo(value / family.a - left, 2 * size);
            }
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The wide edge goes first and the narrower road over it, leaving a rim of 1.5 pixels on
    // either side. All roads share one path, so at crossings the road colour covers the edges of
    // both.
    painter.strokePath(roads, QPen(QColor(ROAD_EDGE), 9, Qt::SolidLine, Qt::FlatCap));
    painter.strokePath(roads, QPen(QColor(ROAD), 6, Qt::SolidLine, Qt::FlatCap));
}

} // namespace

void MapTiles::install(QHttpServer& server)
{
    server.route("/tiles/<arg>", QHttpServerRequest::Method::Get,
                 [this](const QUrl& path, const QHttpServerRequest&, QHttpServerResponder&& responder) {
                     serve(path.path(), responder);
                 });
}

void MapTiles::failNext(const QString& tile, int status)
{
    mFailures[tile].append(status);
}

QImage MapTiles::draw(int z, int x, int y)
{
    QImage image(TILE_SIZE, TILE_SIZE, QImage::Format_RGB32);
    image.fill(LAND);
    QPainter painter(&image);
    drawRoads(painter, double(x) * TILE_SIZE, double(y) * TILE_SIZE);
    // Switched off after the roads so that grid lines and label cells fall on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(GRID));
    // Only the top and left edges are drawn; the neighbouring tiles supply the other two.
    painter.drawLine(0, 0, TILE_SIZE - 1, 0);
    painter.drawLine(0, 0, 0, TILE_SIZE - 1);
    drawLabel(painter, QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y), QPointF(6, 6), 2);
    return image;
}

void MapTiles::serve(const QString& path, QHttpServerResponder& responder)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,7})/(\\d{1,7})\\.png$"));
    const QRegularExpressionMatch match = form.match(path);
    const int z = match.captured(1).toInt();
    const qint64 x = match.captured(2).toLongLong();
    const qint64 y = match.captured(3).toLongLong();
    // Level z has 2^z tiles a side, so level 3 takes 0 to 7. The min bounds the shift for a z such
    // as 99, which the next check then refuses.
    const qint64 count = qint64(1) << std::min(z, MAX_ZOOM);
    // Without a match the captures convert to 0, which would pass as tile 0/0/0, so hasMatch has
    // to be asked as well.
    if (!match.hasMatch() || z > MAX_ZOOM || x >= count || y >= count) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    // Rebuilt from the numbers, so "03/1/2" is logged and looked up as "3/1/2", the form that
    // failNext needs.
    const QString tile = QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y);
    // Logged before the failure check, so failed fetches are in the log too, but refused paths are
    // not.
    mFetched.append(tile);
    QList<int>& failures = mFailures[tile];
    if (!failures.isEmpty()) {
        responder.write(static_cast<QHttpServerResponder::StatusCode>(failures.takeFirst()));
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    draw(z, int(x), int(y)).save(&buffer, "PNG");
    responder.write(png, "image/png");
}

} // namespace demo
