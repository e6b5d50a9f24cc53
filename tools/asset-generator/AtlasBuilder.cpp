/*
 * Draws pictures and packs them into one PNG atlas with an XML list of their regions. add renders
 * a picture at once and stores it in mEntries. write takes a copy of the entries, lets pack place
 * them and set the size, and then saves the two files. Sorting touches only that copy, so names()
 * keeps the order of adding.
 */
#include "AtlasBuilder.h"

#include "Paint.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The width is fixed and the height grows. With the bleed on both sides, a picture can be at most
// 1020 pixels wide.
constexpr int ATLAS_WIDTH = 1024;
// Each region's edge pixels are repeated this far around it, so that stretching or scaling a
// region never blends in its neighbours or the transparent gap.
constexpr int BLEED = 2;

// Copies the picture into the atlas with its edge pixels repeated BLEED pixels around it.
void extrude(QImage& atlas, const QImage& image, const QPoint& at)
{
    // Clamping makes rows -2 and -1 repeat row 0, and likewise at the other edges and corners. The
    // picture must not be empty, and its position must leave BLEED pixels free on each side.
    for (int y = -BLEED; y < image.height() + BLEED; ++y) {
        const QRgb* source =
            reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y, 0, image.height() - 1)));
        QRgb* target = reinterpret_cast<QRgb*>(atlas.scanLine(at.y() + y));
        for (int x = -BLEED; x < image.width() + BLEED; ++x)
            target[at.x() + x] = source[std::clamp(x, 0, image.width() - 1)];
    }
}

} // namespace

void AtlasBuilder::add(const QString& name, const QSizeF& points, const Draw& draw)
{
    QImage image = paint::canvas(points);
    QPainter painter;
    paint::begin(painter, image);
    draw(painter, points);
    painter.end();
    mEntries.push_back({name, image, QPoint()});
}

QStringList AtlasBuilder::names() const
{
    QStringList result;
    for (const Entry& entry : mEntries)
        result << entry.name;
    return result;
}

QSize AtlasBuilder::pack(std::vector<Entry>& entries) const
{
    // Tallest first wastes little height in a row. The name settles ties, so the order of adding
    // does not affect the layout.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.image.height() != b.image.height())
            return a.image.height() > b.image.height();
        return a.name < b.name;
    });
    // Two neighbours need a bleed each.
    const int cell = 2 * BLEED;
    int x = BLEED;
    int y = BLEED;
    int shelf = 0;
    for (Entry& entry : entries) {
        // At x = 900 a picture 122 wide just fits, as 900 + 122 + 2 = 1024; one of 123 starts a
        // new row.
        if (x + entry.image.width() + BLEED > ATLAS_WIDTH) {
            x = BLEED;
            y += shelf + cell;
            shelf = 0;
        }
        entry.position = QPoint(x, y);
        x += entry.image.width() + cell;
        shelf = std::max(shelf, entry.image.height());
    }
    const int height = y + shelf + BLEED;
    // Rounds up to a multiple of 4: 101 becomes 104, and 104 stays.
    return QSize(ATLAS_WIDTH, (height + 3) / 4 * 4);
}

bool AtlasBuilder::write(const QString& dir, const QString& baseName) const
{
    std::vector<Entry> entries = mEntries;
    QImage atlas(pack(entries), QImage::Format_ARGB32_Premultiplied);
    atlas.fill(Qt::transparent);
    for (const Entry& entry : entries)
        extrude(atlas, entry.image, entry.position);
    // PNG stores colours that are not multiplied by alpha, hence the conversion.
    if (!atlas.convertToFormat(QImage::Format_ARGB32).save(QDir(dir).filePath(baseName + ".png")))
        return false;

    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    QFile file(QDir(dir).filePath(baseName + ".xml"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("TextureAtlas");
    xml.writeAttribute("imagePath", baseName + ".png");
    for (const Entry& entry : entries) {
        xml.writeEmptyElement("SubTexture");
        xml.writeAttribute("name", entry.name);
        // Position and size cover the picture without its bleed.
        xml.writeAttribute("x", QString::number(entry.position.x()));
        xml.writeAttribute("y", QString::number(entry.position.y()));
        xml.writeAttribute("width", QString::number(entry.image.width()));
        xml.writeAttribute("height", QString::number(entry.image.height()));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return true;
}
