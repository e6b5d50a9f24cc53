#pragma once

#include <QList>
#include <QRectF>

namespace platform {

class DisplayObject;
class Layout;
struct LayoutBounds;

// Where a layout puts items of known sizes in a room of a visible size, without the items
// themselves: what virtual lists need to know before most of their items have renderers.
// Vertical and horizontal layouts, flow, waterfall and tiled rows are known; any other
// layout places items one under another.
class ItemPlacement
{
public:
    struct Result
    {
        // Each item's place and the size it gets there.
        QList<QRectF> boxes;
        QSizeF content{0, 0};
    };

    // The width every item gets from the layout in that room, or NaN where items keep their own.
    static qreal givenItemWidth(const Layout* layout, const QSizeF& visible);
    static qreal givenItemHeight(const Layout* layout, const QSizeF& visible);
    static Result place(const Layout* layout, const QList<QSizeF>& sizes, const QSizeF& visible);
    // Lays real items out by the same placement, so that layout groups and lists agree.
    static QSizeF layoutItems(const Layout* layout, const QList<DisplayObject*>& items,
                              const LayoutBounds& bounds);
};

} // namespace platform
