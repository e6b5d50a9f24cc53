/*
 * Lays items out in one row or column, with the same code for both directions. Axes maps main and
 * cross to width and height, and along() turns both alignment types into one Align. layout()
 * settles the sizes first, across and along in an order that puts widths first, then measures what
 * the items use, and only then sets positions. Item percentages are read from the layout data, and
 * sizes pass through the Layout helpers, so item scale is counted throughout.
 */
#include "platform/toolkit/layouts/LinearLayout.h"

#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"

#include <cmath>

namespace platform {

namespace {

enum class Align
{
    Start,
    Centre,
    End,
    Justify
};

Align along(HorizontalAlign align)
{
    switch (align) {
    case HorizontalAlign::Center:
        return Align::Centre;
    case HorizontalAlign::Right:
        return Align::End;
    case HorizontalAlign::Justify:
        return Align::Justify;
    case HorizontalAlign::Left:
        break;
    }
    return Align::Start;
}

Align along(VerticalAlign align)
{
    switch (align) {
    case VerticalAlign::Middle:
        return Align::Centre;
    case VerticalAlign::Bottom:
        return Align::End;
    case VerticalAlign::Justify:
        return Align::Justify;
    case VerticalAlign::Top:
        break;
    }
    return Align::Start;
}

// Gives the free space to leave before an item or a row of items. Content larger than its room
// stays at the start, whatever the alignment, and runs over the far side only. Justify adds no
// offset, because its stretching happens in sizeAcross().
qreal offsetFor(Align align, qreal room)
{
    if (room <= 0)
        return 0;
    switch (align) {
    case Align::Centre:
        return room / 2;
    case Align::End:
        return room;
    case Align::Start:
    case Align::Justify:
        break;
    }
    return 0;
}

// The layout's two directions: main runs along the items, cross runs across them.
struct Axes
{
    bool vertical;

    qreal main(const DisplayObject* item) const
    {
        return vertical ? Layout::itemHeight(item) : Layout::itemWidth(item);
    }
    qreal cross(const DisplayObject* item) const
    {
        return vertical ? Layout::itemWidth(item) : Layout::itemHeight(item);
    }
    void setMain(DisplayObject* item, qreal value) const
    {
        vertical ? Layout::setItemHeight(item, value) : Layout::setItemWidth(item, value);
    }
    void setCross(DisplayObject* item, qreal value) const
    {
        vertical ? Layout::setItemWidth(item, value) : Layout::setItemHeight(item, value);
    }
    void place(DisplayObject* item, qreal main, qreal cross) const
    {
        vertical ? item->setPos(cross, main) : item->setPos(main, cross);
    }
    qreal percentMain(const DisplayObject* item) const
    {
        // The cast gives null for an item without layout data or with data of another type; such
        // an item counts as having no percentage.
        auto* data = qobject_cast<const LinearLayoutData*>(item->layoutData());
        return data ? (vertical ? data->percentHeight() : data->percentWidth()) : NAN;
    }
    qreal percentCross(const DisplayObject* item) const
    {
        auto* data = qobject_cast<const LinearLayoutData*>(item->layoutData());
        return data ? (vertical ? data->percentWidth() : data->percentHeight()) : NAN;
    }
};

} // namespace

LinearLayout::LinearLayout(Qt::Orientation orientation, QObject* parent)
    : PaddedLayout(parent), mOrientation(orientation)
{
}

// The first gap goes before the last one in precedence. With two items the only gap has index 0,
// so it is the first gap or the plain one, and the last gap is not used. With four items index 0
// takes the first gap, 1 the plain gap and 2 the last gap.
qreal LinearLayout::gapAfter(int index, int count) const
{
    if (index == 0 && !std::isnan(mFirstGap))
        return mFirstGap;
    if (index > 0 && index == count - 2 && !std::isnan(mLastGap))
        return mLastGap;
    return mGap;
}

QSizeF LinearLayout::layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds)
{
    const Axes axes{mOrientation == Qt::Vertical};
    const QMarginsF& pad = paddings();
    const qreal mainPadStart = axes.vertical ? pad.top() : pad.left();
    const qreal mainPads = axes.vertical ? pad.top() + pad.bottom() : pad.left() + pad.right();
    const qreal crossPadStart = axes.vertical ? pad.left() : pad.top();
    const qreal crossPads = axes.vertical ? pad.left() + pad.right() : pad.top() + pad.bottom();
    const qreal explicitMain = axes.vertical ? bounds.explicitHeight : bounds.explicitWidth;
    const qreal explicitCross = axes.vertical ? bounds.explicitWidth : bounds.explicitHeight;
    const Align mainAlign = axes.vertical ? along(verticalAlign()) : along(horizontalAlign());
    const Align crossAlign = axes.vertical ? along(horizontalAlign()) : along(verticalAlign());
    const int count = int(items.size());

    // Only gaps between neighbours count, so none or one item gives zero.
    qreal gaps = 0;
    for (int i = 0; i + 1 < count; ++i)
        gaps += gapAfter(i, count);

    // Across: the inner size is given or the widest item's; justified and percent items take it.
    qreal innerCross = explicitCross - crossPads;
    // Without an explicit size innerCross is NaN until this has run, so it has to come before the
    // positions are worked out.
    const auto sizeAcross = [&] {
        if (std::isnan(explicitCross)) {
            qreal widest = 0;
            for (auto* item : items) {
                item->validate();
                widest = std::max(widest, axes.cross(item));
            }
            // The limits are for the whole container, so the paddings are added before the clamp
            // and taken off after it: a widest item of 80 with paddings of 20 and a minimum of 120
            // gives an inner size of 100.
            innerCross = fit(widest + crossPads, axes.vertical ? bounds.minWidth : bounds.minHeight,
                             axes.vertical ? bounds.maxWidth : bounds.maxHeight) -
                         crossPads;
        }
        for (auto* item : items) {
            const qreal percent = axes.percentCross(item);
            // Justify overrides an item's percentage. A percentage needs an explicit size, since a
            // measured one depends on the items themselves.
            if (crossAlign == Align::Justify)
                axes.setCross(item, innerCross);
            else if (!std::isnan(percent) && !std::isnan(explicitCross))
                axes.setCross(item, innerCross * percent / 100);
        }
    };
    // Along: percent items share what the others leave of a given size.
    const auto shareAlong = [&] {
        // With no given size there is nothing to share, and percent items are measured like the
        // others.
        if (std::isnan(explicitMain))
            return;
        qreal fixed = mainPads + gaps, totalPercent = 0;
        for (auto* item : items) {
            const qreal percent = axes.percentMain(item);
            if (std::isnan(percent)) {
                item->validate();
                fixed += axes.main(item);
            } else {
                totalPercent += percent;
            }
        }
        if (totalPercent > 0) {
            // The share is the length of one percent. With 400 given and 100 fixed, items of 50
            // and 25 percent get 150 and 75, and 75 stays free. Two items of 100 percent divide by
            // 200 instead and get 150 each. When the fixed part is already too long, percent items
            // shrink to zero.
            const qreal share = std::max<qreal>(0, explicitMain - fixed) / std::max<qreal>(100, totalPercent);
            for (auto* item : items)
                if (const qreal percent = axes.percentMain(item); !std::isnan(percent))
                    axes.setMain(item, share * percent);
        }
    };
    // Widths before heights (see the class).
    if (axes.vertical) {
        sizeAcross();
        shareAlong();
    } else {
        shareAlong();
        sizeAcross();
    }
    // The passes above skip validation for some items, for example across an explicit size, and
    // the sums below need final sizes.
    for (auto* item : items)
        item->validate();

    qreal used = mainPads + gaps;
    for (auto* item : items)
        used += axes.main(item);
    const qreal containerMain = std::isnan(explicitMain)
                                    ? fit(used, axes.vertical ? bounds.minHeight : bounds.minWidth,
                                          axes.vertical ? bounds.maxHeight : bounds.maxWidth)
                                    : explicitMain;
    // The used length includes both paddings, so only free room is divided: 200 used of 300,
    // centred, moves the first item 50 past the padding.
    qreal position = mainPadStart + offsetFor(mainAlign, containerMain - used);
    for (int i = 0; i < count; ++i) {
        DisplayObject* item = items.at(i);
        axes.place(item, position, crossPadStart + offsetFor(crossAlign, innerCross - axes.cross(item)));
        // The gap added after the last item has no effect, as the position is not read again.
        position += axes.main(item) + gapAfter(i, count);
    }
    const qreal containerCross = innerCross + crossPads;
    return axes.vertical ? QSizeF(containerCross, containerMain) : QSizeF(containerMain, containerCross);
}

} // namespace platform
