#include "platform/toolkit/layouts/AnchorLayout.h"

#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/layouts/AnchorLayoutData.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace platform {

namespace {

using Data = AnchorLayoutData;

// One axis of the anchor layout: the horizontal one reads left, right and the horizontal
// centre, the vertical one top, bottom and the vertical centre.
struct Axis
{
    qreal (Data::*start)() const;
    qreal (Data::*end)() const;
    qreal (Data::*centre)() const;
    qreal (Data::*percent)() const;
    DisplayObject* (Data::*startAnchor)() const;
    DisplayObject* (Data::*endAnchor)() const;
    DisplayObject* (Data::*centreAnchor)() const;
    bool horizontal;
};

const Axis HORIZONTAL{&Data::left,
                      &Data::right,
                      &Data::horizontalCenter,
                      &Data::percentWidth,
                      &Data::leftAnchorDisplayObject,
                      &Data::rightAnchorDisplayObject,
                      &Data::horizontalCenterAnchorDisplayObject,
                      true};
const Axis VERTICAL{&Data::top,
                    &Data::bottom,
                    &Data::verticalCenter,
                    &Data::percentHeight,
                    &Data::topAnchorDisplayObject,
                    &Data::bottomAnchorDisplayObject,
                    &Data::verticalCenterAnchorDisplayObject,
                    false};

bool isSet(qreal value)
{
    return !std::isnan(value);
}

// Lays out the items along one axis; anchors are placed before the items that refer to them.
class AxisPass
{
public:
    AxisPass(const QList<DisplayObject*>& items, const Axis& axis) : mItems(items), mAxis(axis) {}

    qreal measure()
    {
        qreal needed = 0;
        for (auto* item : mItems)
            needed = std::max(needed, extent(item));
        return needed;
    }

    void place(qreal containerLength)
    {
        mContainer = containerLength;
        for (auto* item : mItems)
            place(item);
    }

private:
    static const Data* dataOf(const DisplayObject* item)
    {
        return qobject_cast<const Data*>(item->layoutData());
    }

    qreal position(const DisplayObject* item) const { return mAxis.horizontal ? item->x() : item->y(); }
    qreal length(const DisplayObject* item) const
    {
        return mAxis.horizontal ? Layout::itemWidth(item) : Layout::itemHeight(item);
    }
    void setPosition(DisplayObject* item, qreal value) const
    {
        if (mAxis.horizontal)
            item->setX(value);
        else
            item->setY(value);
    }
    void setLength(DisplayObject* item, qreal value) const
    {
        if (mAxis.horizontal)
            Layout::setItemWidth(item, value);
        else
            Layout::setItemHeight(item, value);
    }

    // How far from the container's start the item's far edge must lie.
    qreal extent(DisplayObject* item)
    {
        if (auto it = mExtents.constFind(item); it != mExtents.constEnd())
            return *it;
        mExtents.insert(item, 0); // breaks anchor cycles
        const Data* data = dataOf(item);
        qreal result = position(item) + length(item);
        if (data) {
            const qreal start = (data->*mAxis.start)(), end = (data->*mAxis.end)();
            const qreal centre = (data->*mAxis.centre)();
            DisplayObject* startAnchor = (data->*mAxis.startAnchor)();
            const qreal base = startAnchor && mItems.contains(startAnchor) ? extent(startAnchor) : 0;
            const qreal margins = (isSet(start) ? start : 0) + (isSet(end) ? end : 0);
            if (isSet((data->*mAxis.percent)()))
                result = base + margins;
            else if (isSet(start) || isSet(end))
                result = base + margins + length(item);
            else if (isSet(centre))
                result = length(item) + 2 * std::abs(centre);
        }
        mExtents.insert(item, result);
        return result;
    }

    void place(DisplayObject* item)
    {
        if (mPlaced.contains(item))
            return;
        mPlaced.insert(item);
        const Data* data = dataOf(item);
        if (!data)
            return;
        DisplayObject* startAnchor = (data->*mAxis.startAnchor)();
        DisplayObject* endAnchor = (data->*mAxis.endAnchor)();
        DisplayObject* centreAnchor = (data->*mAxis.centreAnchor)();
        for (auto* anchor : {startAnchor, endAnchor, centreAnchor})
            if (anchor && mItems.contains(anchor))
                place(anchor);

        const qreal start = (data->*mAxis.start)(), end = (data->*mAxis.end)();
        const qreal centre = (data->*mAxis.centre)(), percent = (data->*mAxis.percent)();
        const qreal startEdge = startAnchor ? position(startAnchor) + length(startAnchor) : 0;
        const qreal endEdge = endAnchor ? position(endAnchor) : mContainer;
        if (isSet(percent))
            setLength(item, mContainer * percent / 100);
        if (isSet(start) && isSet(end)) {
            setPosition(item, startEdge + start);
            setLength(item, endEdge - end - startEdge - start);
        } else if (isSet(start)) {
            setPosition(item, startEdge + start);
        } else if (isSet(end)) {
            setPosition(item, endEdge - end - length(item));
        } else if (isSet(centre)) {
            const qreal middle =
                centreAnchor ? position(centreAnchor) + length(centreAnchor) / 2 : mContainer / 2;
            setPosition(item, middle + centre - length(item) / 2);
        }
    }

    const QList<DisplayObject*>& mItems;
    const Axis& mAxis;
    qreal mContainer = 0;
    QHash<DisplayObject*, qreal> mExtents;
    QSet<DisplayObject*> mPlaced;
};

// An item held at both edges of a container of known length takes its length from them before
// it is first validated: a list that measured itself first would make and measure every row.
void holdBetweenEdges(const QList<DisplayObject*>& items, const Axis& axis, qreal containerLength)
{
    if (!isSet(containerLength))
        return;
    for (auto* item : items) {
        const auto* data = qobject_cast<const Data*>(item->layoutData());
        if (!data || (data->*axis.startAnchor)() || (data->*axis.endAnchor)())
            continue;
        const qreal start = (data->*axis.start)(), end = (data->*axis.end)();
        const qreal scale = axis.horizontal ? item->scaleX() : item->scaleY();
        if (!isSet(start) || !isSet(end) || scale == 0)
            continue;
        const qreal length = std::max<qreal>(0, containerLength - start - end) / scale;
        if (axis.horizontal)
            item->setWidth(length);
        else
            item->setHeight(length);
    }
}

} // namespace

QSizeF AnchorLayout::layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds)
{
    holdBetweenEdges(items, HORIZONTAL, bounds.explicitWidth);
    holdBetweenEdges(items, VERTICAL, bounds.explicitHeight);
    auto pass = [&items](const Axis& axis, qreal explicitLength, qreal minimum, qreal maximum) {
        for (auto* item : items)
            item->validate();
        AxisPass axisPass(items, axis);
        const qreal length =
            isSet(explicitLength) ? explicitLength : fit(axisPass.measure(), minimum, maximum);
        axisPass.place(length);
        return length;
    };
    // Widths first: the heights that follow from them (wrapped text) are known afterwards.
    const qreal width = pass(HORIZONTAL, bounds.explicitWidth, bounds.minWidth, bounds.maxWidth);
    const qreal height = pass(VERTICAL, bounds.explicitHeight, bounds.minHeight, bounds.maxHeight);
    return QSizeF(width, height);
}

} // namespace platform
