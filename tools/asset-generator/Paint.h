#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Drawing helpers for the theme pictures. Painters work in points; pictures are made at
// SCALE pixels per point.
namespace paint {

constexpr qreal SCALE = 2;

// Loads the icon font and the text faces; false when one is missing.
bool loadFonts();

// A transparent picture of the size in points, at SCALE.
QImage canvas(const QSizeF& points);
// A painter on the canvas, measured in points, antialiased.
void begin(QPainter& painter, QImage& canvas);

// A Material icon, as large as the box's height, its ink centred in the box.
void glyph(QPainter& painter, const QRectF& box, char16_t code, const QColor& color);
// Text in Roboto, centred in the box.
void text(QPainter& painter, const QRectF& box, const QString& text, qreal size, const QColor& color,
          bool bold = true);
// A text and its size in Roboto, as a path whose ink starts at the origin.
QPainterPath textPath(const QString& text, qreal size, bool bold);

void fill(QPainter& painter, const QPainterPath& shape, const QColor& color);
QPainterPath roundedRect(const QRectF& rect, qreal radius);
QPainterPath circle(const QPointF& centre, qreal radius);
QPainterPath star(const QPointF& centre, qreal outerRadius, qreal innerRadius);
// The shape filled in the colour, offset and blurred by about blur points.
void shadow(QPainter& painter, const QPainterPath& shape, const QPointF& offset, qreal blur,
            const QColor& color);
// A soft disc fading out to its rim: the picture of a touch ripple.
void ripple(QPainter& painter, const QRectF& box, const QColor& color);

QColor withAlpha(QColor color, qreal alpha);
QColor mix(const QColor& a, const QColor& b, qreal t);

} // namespace paint
