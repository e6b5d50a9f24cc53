#include "platform/toolkit/layouts/ItemPlacement.h"

#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/layouts/FlowLayout.h"
#include "platform/toolkit/layouts/LinearLayout.h"
#include "platform/toolkit/layouts/TiledRowsLayout.h"
#include "platform/toolkit/layouts/WaterfallLayout.h"

#include <cmath>

namespace platform {

namespace {

// Where an item of that thickness goes across the direction of a linear layout.
qreal alignedAcross(const LinearLayout& layout, qreal start, qreal room, qreal thickness)
{
    return layout.orientation() == Qt::Vertical ? aligned(start, room, thickness, layout.horizontalAlign())
                                                : aligned(start, room, thickness, layout.verticalAlign());
}

bool justifiesAcross(const LinearLayout& layout)
{
    return layout.orientation() == Qt::Vertical ? layout.horizontalAlign() == HorizontalAlign::Justify
                                                : layout.verticalAlign() == VerticalAlign::Justify;
}

ItemPlacement::Result placeLinear(const LinearLayout& layout, const QList<QSizeF>& sizes,
                                  const QSizeF& visible)
{
    const bool vertical = layout.orientation() == Qt::Vertical;
    const QMarginsF& pad = layout.paddings();
    const qreal acrossStart = vertical ? pad.left() : pad.top();
    const qreal acrossRoom =
        vertical ? visible.width() - pad.left() - pad.right() : visible.height() - pad.top() - pad.bottom();
    const bool justify = justifiesAcross(layout) && std::isfinite(acrossRoom);
    ItemPlacement::Result result;
    result.boxes.reserve(sizes.size());
    qreal along = vertical ? pad.top() : pad.left();
    qreal thickest = 0;
    const int count = int(sizes.size());
    for (int i = 0; i < count; ++i) {
        const QSizeF size = sizes.at(i);
        const qreal length = vertical ? size.height() : size.width();
        const qreal thickness = justify ? acrossRoom : vertical ? size.width() : size.height();
        const qreal acrossPos = std::isfinite(acrossRoom)
                                    ? alignedAcross(layout, acrossStart, acrossRoom, thickness)
                                    : acrossStart;
        result.boxes.append(vertical ? QRectF(acrossPos, along, thickness, length)
                                     : QRectF(along, acrossPos, length, thickness));
        thickest = std::max(thickest, thickness);
        along += length + (i + 1 < count ? layout.gapAfter(i, count) : 0);
    }
    along += vertical ? pad.bottom() : pad.right();
    const qreal acrossTotal = thickest + (vertical ? pad.left() + pad.right() : pad.top() + pad.bottom());
    result.content = vertical ? QSizeF(acrossTotal, along) : QSizeF(along, acrossTotal);
    return result;
}

qreal columnWidth(const WaterfallLayout& layout, qreal width)
{
    const QMarginsF& pad = layout.paddings();
    const int columns = layout.requestedColumnCount();
    return std::max<qreal>(0, (width - pad.left() - pad.right() - layout.horizontalGap() * (columns - 1)) /
                                  columns);
}

ItemPlacement::Result placeWaterfall(const WaterfallLayout& layout, const QList<QSizeF>& sizes,
                                     const QSizeF& visible)
{
    const QMarginsF& pad = layout.paddings();
    const int columns = layout.requestedColumnCount();
    const qreal width = columnWidth(layout, visible.width());
    QList<qreal> bottoms(columns, pad.top());
    ItemPlacement::Result result;
    result.boxes.reserve(sizes.size());
    for (const QSizeF& size : sizes) {
        const auto shortest = std::min_element(bottoms.begin(), bottoms.end());
        const int column = int(shortest - bottoms.begin());
        result.boxes.append(
            QRectF(pad.left() + column * (width + layout.horizontalGap()), *shortest, width, size.height()));
        *shortest += size.height() + layout.verticalGap();
    }
    qreal longest = pad.top();
    for (int column = 0; column < columns; ++column) {
        const bool used = bottoms.at(column) > pad.top();
        longest = std::max(longest, bottoms.at(column) - (used ? layout.verticalGap() : 0));
    }
    result.content = QSizeF(visible.width(), longest + pad.bottom());
    return result;
}

ItemPlacement::Result placeTiles(const TiledRowsLayout& layout, const QList<QSizeF>& sizes,
                                 const QSizeF& visible)
{
    const QMarginsF& pad = layout.paddings();
    QSizeF tile(0, 0);
    for (const QSizeF& size : sizes)
        tile = tile.expandedTo(size);
    int columns = layout.requestedColumnCount();
    if (columns <= 0) {
        const qreal room = visible.width() - pad.left() - pad.right();
        columns =
            std::isfinite(room) && tile.width() > 0
                ? std::max(1, int((room + layout.horizontalGap()) / (tile.width() + layout.horizontalGap())))
                : std::max(1, int(sizes.size()));
    }
    ItemPlacement::Result result;
    result.boxes.reserve(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const int row = i / columns, column = i % columns;
        const QPointF corner(pad.left() + column * (tile.width() + layout.horizontalGap()),
                             pad.top() + row * (tile.height() + layout.verticalGap()));
        const QSizeF size = sizes.at(i);
        result.boxes.append(QRectF(
            corner + QPointF((tile.width() - size.width()) / 2, (tile.height() - size.height()) / 2), size));
    }
    const int rows = sizes.isEmpty() ? 0 : (int(sizes.size()) + columns - 1) / columns;
    const int used = std::min(columns, int(sizes.size()));
    result.content = QSizeF(
        pad.left() + pad.right() + used * tile.width() + std::max(0, used - 1) * layout.horizontalGap(),
        pad.top() + pad.bottom() + rows * tile.height() + std::max(0, rows - 1) * layout.verticalGap());
    return result;
}

} // namespace

qreal ItemPlacement::givenItemWidth(const Layout* layout, const QSizeF& visible)
{
    if (auto* waterfall = qobject_cast<const WaterfallLayout*>(layout))
        return columnWidth(*waterfall, visible.width());
    if (auto* linear = qobject_cast<const LinearLayout*>(layout);
        linear && linear->orientation() == Qt::Vertical &&
        linear->horizontalAlign() == HorizontalAlign::Justify) {
        const qreal room = visible.width() - linear->paddings().left() - linear->paddings().right();
        return std::isfinite(room) ? room : NAN;
    }
    return NAN;
}

qreal ItemPlacement::givenItemHeight(const Layout* layout, const QSizeF& visible)
{
    if (auto* linear = qobject_cast<const LinearLayout*>(layout);
        linear && linear->orientation() == Qt::Horizontal &&
        linear->verticalAlign() == VerticalAlign::Justify) {
        const qreal room = visible.height() - linear->paddings().top() - linear->paddings().bottom();
        return std::isfinite(room) ? room : NAN;
    }
    return NAN;
}

ItemPlacement::Result ItemPlacement::place(const Layout* layout, const QList<QSizeF>& sizes,
                                           const QSizeF& visible)
{
    if (auto* linear = qobject_cast<const LinearLayout*>(layout))
        return placeLinear(*linear, sizes, visible);
    if (auto* flow = qobject_cast<const FlowLayout*>(layout))
        return flow->place(sizes, visible);
    if (auto* waterfall = qobject_cast<const WaterfallLayout*>(layout))
        return placeWaterfall(*waterfall, sizes, visible);
    if (auto* tiles = qobject_cast<const TiledRowsLayout*>(layout))
        return placeTiles(*tiles, sizes, visible);
    Result result;
    qreal y = 0, widest = 0;
    for (const QSizeF& size : sizes) {
        result.boxes.append(QRectF(QPointF(0, y), size));
        y += size.height();
        widest = std::max(widest, size.width());
    }
    result.content = QSizeF(widest, y);
    return result;
}

QSizeF ItemPlacement::layoutItems(const Layout* layout, const QList<DisplayObject*>& items,
                                  const LayoutBounds& bounds)
{
    const QSizeF room(std::isnan(bounds.explicitWidth) ? bounds.maxWidth : bounds.explicitWidth,
                      std::isnan(bounds.explicitHeight) ? bounds.maxHeight : bounds.explicitHeight);
    const qreal givenWidth = givenItemWidth(layout, room);
    QList<QSizeF> sizes;
    for (DisplayObject* item : items) {
        if (!std::isnan(givenWidth))
            Layout::setItemWidth(item, givenWidth);
        item->validate();
        sizes.append(QSizeF(Layout::itemWidth(item), Layout::itemHeight(item)));
    }
    const Result placed = place(layout, sizes, room);
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->setPos(placed.boxes.at(i).topLeft());
    const qreal width = std::isnan(bounds.explicitWidth)
                            ? Layout::fit(placed.content.width(), bounds.minWidth, bounds.maxWidth)
                            : bounds.explicitWidth;
    const qreal height = std::isnan(bounds.explicitHeight)
                             ? Layout::fit(placed.content.height(), bounds.minHeight, bounds.maxHeight)
                             : bounds.explicitHeight;
    return QSizeF(width, height);
}

} // namespace platform
