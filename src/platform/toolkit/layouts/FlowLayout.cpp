#include "platform/toolkit/layouts/FlowLayout.h"

#include "platform/engine/DisplayObject.h"

#include <cmath>

namespace platform {

namespace {

struct Row
{
    qsizetype first = 0;
    qsizetype count = 0;
    qreal width = 0;
    qreal height = 0;
};

// The rows items of these sizes fill, each as wide as `limit` allows (but one item at least).
QList<Row> rowsOf(const FlowLayout& layout, const QList<QSizeF>& sizes, qreal limit)
{
    QList<Row> rows;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const QSizeF size = sizes.at(i);
        if (rows.isEmpty() || rows.last().width + layout.horizontalGap() + size.width() > limit)
            rows.append(Row{i});
        Row& row = rows.last();
        row.width += (row.count == 0 ? 0 : layout.horizontalGap()) + size.width();
        row.height = std::max(row.height, size.height());
        ++row.count;
    }
    return rows;
}

QSizeF contentOf(const FlowLayout& layout, const QList<Row>& rows)
{
    const QMarginsF& pad = layout.paddings();
    qreal widest = 0, height = 0;
    for (const Row& row : rows) {
        widest = std::max(widest, row.width);
        height += row.height;
    }
    if (!rows.isEmpty())
        height += layout.verticalGap() * (rows.size() - 1);
    return QSizeF(widest + pad.left() + pad.right(), height + pad.top() + pad.bottom());
}

// Each item's box, the rows one under another from `top`, each aligned in `innerWidth` (a row
// wider than that starts at the left).
QList<QRectF> boxesOf(const FlowLayout& layout, const QList<Row>& rows, const QList<QSizeF>& sizes, qreal top,
                      qreal innerWidth, HorizontalAlign align)
{
    QList<QRectF> boxes;
    boxes.reserve(sizes.size());
    qreal y = top;
    for (const Row& row : rows) {
        qreal x = aligned(layout.paddings().left(), std::max(innerWidth, row.width), row.width, align);
        for (qsizetype i = row.first; i < row.first + row.count; ++i) {
            boxes.append(QRectF(QPointF(x, y), sizes.at(i)));
            x += sizes.at(i).width() + layout.horizontalGap();
        }
        y += row.height + layout.verticalGap();
    }
    return boxes;
}

} // namespace

QSizeF FlowLayout::layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds)
{
    const QMarginsF& pad = paddings();
    const qreal sidePads = pad.left() + pad.right();
    const qreal widthLimit = std::isnan(bounds.explicitWidth) ? bounds.maxWidth : bounds.explicitWidth;

    QList<QSizeF> sizes;
    sizes.reserve(items.size());
    for (auto* item : items) {
        item->validate();
        sizes.append(QSizeF(itemWidth(item), itemHeight(item)));
    }
    const QList<Row> rows = rowsOf(*this, sizes, widthLimit - sidePads);
    const QSizeF content = contentOf(*this, rows);
    const qreal width = std::isnan(bounds.explicitWidth)
                            ? fit(content.width(), bounds.minWidth, bounds.maxWidth)
                            : bounds.explicitWidth;
    const qreal height = std::isnan(bounds.explicitHeight)
                             ? fit(content.height(), bounds.minHeight, bounds.maxHeight)
                             : bounds.explicitHeight;

    const qreal top =
        aligned(pad.top(), std::max(height, content.height()), content.height(), verticalAlign());
    const QList<QRectF> boxes = boxesOf(*this, rows, sizes, top, width - sidePads, horizontalAlign());
    for (qsizetype i = 0; i < items.size(); ++i)
        items.at(i)->setPos(boxes.at(i).topLeft());
    return QSizeF(width, height);
}

ItemPlacement::Result FlowLayout::place(const QList<QSizeF>& sizes, const QSizeF& room) const
{
    const qreal innerWidth = room.width() - paddings().left() - paddings().right();
    const QList<Row> rows = rowsOf(*this, sizes, innerWidth);
    return {boxesOf(*this, rows, sizes, paddings().top(), innerWidth, HorizontalAlign::Left),
            contentOf(*this, rows)};
}

} // namespace platform
