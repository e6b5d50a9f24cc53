/*
 * Paints the pictures an app needs outside its theme atlas and writes them to a directory.
 * writeBackground stands alone; writeCarriedPictures runs the loader atlas, the splash and the
 * attribution in turn. Loader frames go through an AtlasBuilder, the others are painted on a
 * QImage and saved directly. Icons and texts need paint::loadFonts to have succeeded first.
 */
#include "CarriedPictures.h"

#include "AtlasBuilder.h"
#include "Paint.h"
#include "Palette.h"

#include <QDir>
#include <QtMath>

namespace {

// Full-screen pictures: a phone's 360x640 points at two pixels per point.
const QSize SCREEN(720, 1280);
constexpr char16_t RAMEN_DINING = 0xea64;
// Indexed by a counter modulo 5 in writeBackground, so a change in the number of icons must change
// that divisor too.
const char16_t FOOD[] = {0xe552, 0xe541, 0xea61, 0xea64, 0xe56c};

QImage screen()
{
    // A new QImage has undefined pixels, so the users of this picture first fill its whole
    // rectangle with a gradient.
    QImage image(SCREEN, QImage::Format_RGB32);
    return image;
}

bool writeLoader(const QString& dir)
{
    AtlasBuilder atlas;
    constexpr int FRAMES = 12;
    for (int i = 0; i < FRAMES; ++i) {
        // An arc that turns clockwise once per loop, its head running ahead and falling back.
        const qreal base = 360.0 * i / FRAMES;
        // Qt measures arc angles counter-clockwise in sixteenths of a degree, hence the minus sign
        // and the factor 16. The tail keeps an even pace while lead swings from 0 to 120 and back.
        // Frame 6 has base 180 and lead 120: the arc starts at -300 degrees and spans 160, against
        // 40 in frame 0.
        const qreal lead = 120 * (1 - qCos(2 * M_PI * i / FRAMES)) / 2;
        atlas.add(QStringLiteral("loader_%1").arg(i, 2, 10, QLatin1Char('0')), QSizeF(40, 40),
                  [=](QPainter& p, const QSizeF&) {
                      p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
                      p.drawArc(QRectF(6, 6, 28, 28), int(-(base + lead) * 16), int((lead + 40) * 16));
                  });
    }
    return atlas.write(dir, QStringLiteral("loader_atlas"));
}

bool writeSplash(const QString& dir, const Palette& palette)
{
    QImage image = screen();
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 0, 0, SCREEN.height());
    gradient.setColorAt(0, palette.primary());
    gradient.setColorAt(1, palette.primaryDark());
    p.fillRect(image.rect(), gradient);
    p.scale(paint::SCALE, paint::SCALE);
    const QPointF centre(SCREEN.width() / 2 / paint::SCALE, SCREEN.height() / 2 / paint::SCALE);
    paint::fill(p, paint::circle(centre - QPointF(0, 40), 56), Qt::white);
    // This box is centred on (180, 280), the centre of the white disc.
    paint::glyph(p, QRectF(centre - QPointF(36, 76), QSizeF(72, 72)), RAMEN_DINING, palette.primary());
    paint::text(p, QRectF(0, centre.y() + 36, SCREEN.width() / paint::SCALE, 40), QStringLiteral("OvenLark"),
                34, Qt::white);
    p.end();
    return image.save(QDir(dir).filePath("splash.jpg"), "JPG", 90);
}

bool writeAttribution(const QString& dir, const Palette& palette)
{
    QImage image(112, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paint::fill(p, paint::roundedRect(QRectF(image.rect()), 3), paint::withAlpha(Qt::white, 0.75));
    // The helpers draw at two pixels per point; this picture is at one.
    p.scale(1 / paint::SCALE, 1 / paint::SCALE);
    paint::text(p, QRectF(0, 0, 224, 32), QStringLiteral("Map data \u00a9 contributors"), 10,
                palette.grayDark(), false);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32).save(QDir(dir).filePath("powered_by_map.png"));
}

} // namespace

bool writeBackground(const QString& dir, const Palette& palette)
{
    QImage image = screen();
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, SCREEN.height());
    gradient.setColorAt(0, QColor(0xf7f7f7));
    gradient.setColorAt(1, palette.grayLight());
    p.fillRect(image.rect(), gradient);
    p.scale(paint::SCALE, paint::SCALE);
    const qreal step = 60;
    int i = 0;
    // The counter runs on from row to row: six icons fit across 360 points, so the second row
    // begins with FOOD[1].
    for (qreal y = 10; y < SCREEN.height() / paint::SCALE; y += step)
        for (qreal x = (i % 2) * step / 2; x < SCREEN.width() / paint::SCALE; x += step, ++i)
            paint::glyph(p, QRectF(x, y, 28, 28), FOOD[i % 5], paint::withAlpha(palette.primary(), 0.05));
    p.end();
    return image.save(QDir(dir).filePath("background.jpg"), "JPG", 90);
}

bool writeCarriedPictures(const QString& dir, const Palette& palette)
{
    // Stops at the first failure; files written before it stay on disk.
    return writeLoader(dir) && writeSplash(dir, palette) && writeAttribution(dir, palette);
}
