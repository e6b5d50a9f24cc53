/*
 * Supplies shapes, icons, texts and effects for painters whose unit is a point, with SCALE pixels
 * to each. Shapes and texts are built as paths, which fill then colours, so they stay sharp under
 * the painter's transform. loadFonts has to succeed once, with a QGuiApplication in place, before
 * glyph or the text functions are used; it also sets the icon family that glyph reads. shadow is
 * the one helper that works on pixels, blurring a separate layer before drawing it.
 */
#include "Paint.h"

#include <QFontDatabase>
#include <QRadialGradient>
#include <QtMath>

#include <vector>

namespace paint {

namespace {

const char* const ICON_FONT =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
const char* const ROBOTO_DIR = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
// Set by loadFonts and read by glyph.
QString iconFamily;

// One pass of a box blur along rows (or columns when transposed) of a premultiplied picture.
void boxBlur(QImage& image, int radius, bool vertical)
{
    const int lines = vertical ? image.width() : image.height();
    const int length = vertical ? image.height() : image.width();
    std::vector<QRgb> line(length);
    for (int l = 0; l < lines; ++l) {
        // Reads the scan lines as QRgb, so the picture must have a 32-bit format.
        auto pixel = [&](int i) -> QRgb* {
            return vertical ? reinterpret_cast<QRgb*>(image.scanLine(i)) + l
                            : reinterpret_cast<QRgb*>(image.scanLine(l)) + i;
        };
        // The results overwrite the picture in place, while the window still needs the old values
        // behind the current pixel; hence the copy.
        for (int i = 0; i < length; ++i)
            line[i] = *pixel(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&sum](QRgb c, int sign) {
            sum[0] += sign * qAlpha(c);
            sum[1] += sign * qRed(c);
            sum[2] += sign * qGreen(c);
            sum[3] += sign * qBlue(c);
        };
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length)
                add(line[i], 1);
        // Dividing by the full window even at the ends treats pixels outside the picture as
        // transparent. With radius 1, alphas 0, 255, 0 become 85, 85, 85. Premultiplied channels
        // share the divisor, so none can exceed its alpha.
        const int window = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            *pixel(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            // Slides the window by one: the next pixel enters, the last one leaves, and the cost
            // per pixel does not grow with the radius.
            if (i + radius + 1 < length)
                add(line[i + radius + 1], 1);
            if (i - radius >= 0)
                add(line[i - radius], -1);
        }
    }
}

} // namespace

bool loadFonts()
{
    const int icons = QFontDatabase::addApplicationFont(QString::fromLatin1(ICON_FONT));
    if (icons < 0)
        return false;
    iconFamily = QFontDatabase::applicationFontFamilies(icons).value(0);
    for (const char* face : {"Roboto-Regular.ttf", "Roboto-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(ROBOTO_DIR) + QLatin1String(face)) < 0)
            return false;
    return true;
}

QImage canvas(const QSizeF& points)
{
    // Rounds up so that a fraction of a pixel still gets room: a width of 10.25 points gives 21
    // pixels.
    QImage image(qCeil(points.width() * SCALE), qCeil(points.height() * SCALE),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void begin(QPainter& painter, QImage& canvas)
{
    painter.begin(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(SCALE, SCALE);
}

void glyph(QPainter& painter, const QRectF& box, char16_t code, const QColor& color)
{
    QFont font(iconFamily);
    // The height alone sets the icon's size, and must round to at least one pixel; the box's width
    // only affects the centring.
    font.setPixelSize(qRound(box.height() * SCALE));
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(code)));
    // The font works in pixels; the painter in points.
    path = QTransform::fromScale(1 / SCALE, 1 / SCALE).map(path);
    // The glyph's em square: Material icons are drawn on a square as wide as their advance.
    const qreal em = box.height();
    const QRectF ink = path.boundingRect();
    // Sideways the em square is centred, which keeps the icon's own side spacing. Vertically the
    // ink is centred, because addText put the baseline, not the top, at zero.
    const QPointF emCentre(em / 2, ink.center().y());
    path.translate(box.center() - emCentre);
    fill(painter, path, color);
}

QPainterPath textPath(const QString& text, qreal size, bool bold)
{
    QFont font(QStringLiteral("Roboto"));
    // Pixel sizes are whole numbers, so text sizes move in steps of half a point: 19.84 points
    // become 40 pixels, hence 20 points.
    font.setPixelSize(qRound(size * SCALE));
    font.setBold(bold);
    QPainterPath path;
    path.addText(0, 0, font, text);
    path = QTransform::fromScale(1 / SCALE, 1 / SCALE).map(path);
    path.translate(-path.boundingRect().topLeft());
    return path;
}

void text(QPainter& painter, const QRectF& box, const QString& text, qreal size, const QColor& color,
          bool bold)
{
    QPainterPath path = textPath(text, size, bold);
    // Centres the ink, not the line height, so descenders shift a text upwards.
    path.translate(box.center() - path.boundingRect().center());
    fill(painter, path, color);
}

void fill(QPainter& painter, const QPainterPath& shape, const QColor& color)
{
    painter.fillPath(shape, color);
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath circle(const QPointF& centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath star(const QPointF& centre, qreal outerRadius, qreal innerRadius)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and goes round in steps of 36 degrees, outer and inner corners by
        // turns.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal radius = i % 2 == 0 ? outerRadius : innerRadius;
        points << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

void shadow(QPainter& painter, const QPainterPath& shape, const QPointF& offset, qreal blur,
            const QColor& color)
{
    // The layer matches the device pixel for pixel and takes over the painter's transform, so the
    // shadow lands under the shape. The painter must be active. A blur of 1.5 gives box radius 1,
    // and three passes spread it 3 pixels, or 1.5 points.
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(painter.transform());
        p.fillPath(shape.translated(offset), color);
    }
    // Three box passes come close to a gaussian.
    const int radius = qMax(1, qRound(blur * SCALE / 3));
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(layer, radius, false);
        boxBlur(layer, radius, true);
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void ripple(QPainter& painter, const QRectF& box, const QColor& color)
{
    QRadialGradient gradient(box.center(), box.width() / 2);
    gradient.setColorAt(0, color);
    gradient.setColorAt(0.85, color);
    // Fades to the same colour at zero alpha, as plain transparent is black and would darken the
    // rim. Unlike fill, this leaves the painter's pen and brush changed.
    gradient.setColorAt(1, withAlpha(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(box);
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // At t = 0 this is a, at 1 it is b. Alpha is not mixed: the result is opaque.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace paint
