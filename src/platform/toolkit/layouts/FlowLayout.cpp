#include "platform/toolkit/layouts/FlowLayout.h"

#include "platform/engine/DisplayObject.h"

#include <cmath>

namespace platform {

namespace {
struct Row
{
    QList<DisplayObject*> items;
    qreal width = 0;
    qreal height = 0;
};
} // namespace

QSizeF FlowLayout::layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds)
{
    const QMarginsF& pad = paddings();
    const qreal sidePads = pad.left() + pad.right();
    const qreal upDownPads = pad.top() + pad.bottom();
    const qreal widthLimit = std::isnan(bounds.explicitWidth) ? bounds.maxWidth : bounds.explicitWidth;
    const qreal rowLimit = widthLimit - sidePads;

    QList<Row> rows;
    for (auto* item : items) {
        item->validate();
        const qreal width = itemWidth(item);
        if (rows.isEmpty() ||
            (!rows.last().items.isEmpty() && rows.last().width + horizontalGap() + width > rowLimit))
            rows.append(Row{});
        Row& row = rows.last();
        row.width += (row.items.isEmpty() ? 0 : horizontalGap()) + width;
        row.height = std::max(row.height, itemHeight(item));
        row.items.append(item);
    }

    qreal widest = 0, blockHeight = 0;
    for (const Row& row : rows) {
        widest = std::max(widest, row.width);
        blockHeight += row.height;
    }
    if (!rows.isEmpty())
        blockHeight += verticalGap() * (rows.size() - 1);
    const qreal width = std::isnan(bounds.explicitWidth)
                            ? fit(widest + sidePads, bounds.minWidth, bounds.maxWidth)
                            : bounds.explicitWidth;
    const qreal height = std::isnan(bounds.explicitHeight)
                             ? fit(blockHeight + upDownPads, bounds.minHeight, bounds.maxHeight)
                             : bounds.explicitHeight;

    const qreal innerWidth = width - sidePads;
    const qreal spareHeight = std::max<qreal>(0, height - upDownPads - blockHeight);
    qreal y = pad.top() + (verticalAlign() == VerticalAlign::Middle   ? spareHeight / 2
                           : verticalAlign() == VerticalAlign::Bottom ? spareHeight
                                                                      : 0);
    for (const Row& row : rows) {
        const qreal spare = std::max<qreal>(0, innerWidth - row.width);
        qreal x = pad.left() + (horizontalAlign() == HorizontalAlign::Center  ? spare / 2
                                : horizontalAlign() == HorizontalAlign::Right ? spare
                                                                              : 0);
        for (auto* item : row.items) {
            item->setPos(x, y);
            x += itemWidth(item) + horizontalGap();
        }
        y += row.height + verticalGap();
    }
    return QSizeF(width, height);
}

} // namespace platform
