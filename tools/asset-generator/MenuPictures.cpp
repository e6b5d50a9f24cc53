/*
 * Draws plates of food and saves them as sample pictures for menus. writeMenuPictures passes the
 * rows of a dish table, then a few fixed sizes, through dish, which paints one picture in memory,
 * and save, which writes it. paint::loadFonts must have succeeded before, since the dishes are
 * glyphs of the icon font.
 */
#include "MenuPictures.h"

#include "Paint.h"

#include <QDir>

namespace {

struct Dish
{
    const char* name;
    char16_t icon;
    // The table and ink values carry no alpha byte; QColor ignores alpha when built from a QRgb,
    // so the colours come out opaque.
    QRgb table;
    QRgb ink;
};

// Material icons of dishes.
constexpr char16_t LOCAL_PIZZA = 0xe552, ECO = 0xea35, LOCAL_DRINK = 0xe544, LOCAL_CAFE = 0xe541,
                   CAKE = 0xe7e9, ICECREAM = 0xea69, RAMEN_DINING = 0xea64, DINNER_DINING = 0xea57,
                   LUNCH_DINING = 0xea61, BAKERY_DINING = 0xea53, LOCAL_BAR = 0xe540;

const Dish DISHES[] = {
    {"pizza", LOCAL_PIZZA, 0xc0392b, 0xe67e22},   {"pizza_signature", LOCAL_PIZZA, 0x2d3436, 0xf39c12},
    {"salad", ECO, 0x27ae60, 0x2ecc71},           {"lemonade", LOCAL_DRINK, 0xf1c40f, 0xf39c12},
    {"coffee", LOCAL_CAFE, 0x6d4c41, 0x8d6e63},   {"cheesecake", CAKE, 0xf8bbd0, 0xec407a},
    {"birthday_cake", CAKE, 0x8e44ad, 0xd81b60},  {"ice_cream", ICECREAM, 0x81d4fa, 0x0288d1},
    {"soup", RAMEN_DINING, 0xe67e22, 0xc0392b},   {"dumplings", DINNER_DINING, 0xd7ccc8, 0x795548},
    {"burger", LUNCH_DINING, 0x34495e, 0xe67e22}, {"bread", BAKERY_DINING, 0xffe0b2, 0xef6c00},
    {"cocktail", LOCAL_BAR, 0x1abc9c, 0x16a085},
};

// A dish on a plate over a table, the plate a little below the middle. Sizes in points.
QImage dish(const QSizeF& size, char16_t icon, QColor table, QColor ink)
{
    QImage image = paint::canvas(size);
    QPainter p;
    paint::begin(p, image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, paint::mix(table, Qt::white, 0.15));
    gradient.setColorAt(1, paint::mix(table, Qt::black, 0.2));
    p.fillRect(QRectF(QPointF(), size), gradient);
    // The shorter side sets the scale, so the plate fits in tall and wide pictures alike. For
    // 200x150 points the radius is 54, the centre lies at (100, 77.7) and the icon's box is 59.4
    // wide.
    const qreal radius = std::min(size.width(), size.height()) * 0.36;
    const QPointF centre(size.width() / 2, size.height() / 2 + radius * 0.05);
    // The shadow has to come before the plate, which then covers its middle.
    paint::shadow(p, paint::circle(centre, radius), QPointF(0, radius * 0.06), radius * 0.08,
                  paint::withAlpha(Qt::black, 0.35));
    paint::fill(p, paint::circle(centre, radius), QColor(0xfafafa));
    paint::fill(p, paint::circle(centre, radius * 0.8), QColor(0xeeeeee));
    const qreal side = radius * 1.1;
    paint::glyph(p, QRectF(centre - QPointF(side / 2, side / 2), QSizeF(side, side)), icon, ink);
    p.end();
    return image;
}

bool save(const QImage& image, const QString& dir, const QString& name, const char* format, int quality = -1)
{
    // JPEG has no alpha channel. The gradient covers the whole picture, so dropping alpha loses
    // nothing.
    return image.convertToFormat(QImage::Format_RGB32).save(QDir(dir).filePath(name), format, quality);
}

} // namespace

bool writeMenuPictures(const QString& dir)
{
    // Once a save fails, the && skips drawing and saving for the remaining pictures, and the
    // result stays false.
    bool written = true;
    for (const Dish& d : DISHES)
        written = written && save(dish(QSizeF(200, 150), d.icon, QColor(d.table), QColor(d.ink)), dir,
                                  QString::fromLatin1(d.name) + QStringLiteral(".jpg"), "JPG", 80);
    // The catalogue's pictures: their pixel sizes are what its tests name (half in points).
    const struct
    {
        const char* name;
        QSizeF points;
    } sized[] = {
        {"tall.png", {200, 400}}, {"wide.png", {100, 50}}, {"upright.png", {50, 75}}, {"dot.png", {2, 2}}};
    for (const auto& s : sized)
        written = written && save(dish(s.points, LOCAL_PIZZA, QColor(0xc0392b), QColor(0xe67e22)), dir,
                                  QString::fromLatin1(s.name), "PNG");
    return written;
}
