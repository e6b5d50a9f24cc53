/*
 * Sizes a group by its laid out children. A new layout, a change in the layout, or children that
 * come, go or resize invalidate the group, and the next draw() places the items, saves the
 * content's size and stretches the skin. mLayingOut tells the group's own changes to its children
 * from those made outside.
 */
#include "platform/toolkit/LayoutGroup.h"

namespace platform {

StyleProviderSlot& LayoutGroup::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

LayoutGroup::LayoutGroup() = default;

void LayoutGroup::setLayout(std::shared_ptr<Layout> layout)
{
    if (layout == mLayout)
        return;
    // The layout is shared and can outlive its use here, so its signal must no longer reach this
    // group.
    if (mLayout)
        disconnect(mLayout.get(), nullptr, this, nullptr);
    mLayout = std::move(layout);
    if (mLayout)
        connect(mLayout.get(), &Layout::changed, this, [this] { invalidate(Invalidation::Layout); });
    invalidate(Invalidation::Layout);
}

QList<DisplayObject*> LayoutGroup::layoutItems() const
{
    QList<DisplayObject*> items;
    for (auto* child : rawChildren())
        if (child != mBackgroundSkin && child->includeInLayout())
            items.append(child);
    return items;
}

QSizeF LayoutGroup::layoutContent(const LayoutBounds& bounds)
{
    // Placing items can resize them, which comes back through childResized(); without the flag
    // each pass would ask for another.
    mLayingOut = true;
    const QList<DisplayObject*> items = layoutItems();
    QSizeF content;
    if (mLayout) {
        content = mLayout->layout(items, bounds);
    } else {
        // Without a layout the content reaches from the origin to the furthest right and bottom
        // edges: an item at x 10 that is 50 wide makes it 60 wide.
        for (auto* item : items) {
            item->validate();
            const QRectF box = item->bounds();
            content = content.expandedTo(QSizeF(box.right(), box.bottom()));
        }
    }
    mLayingOut = false;
    return content;
}

void LayoutGroup::draw()
{
    LayoutBounds bounds;
    bounds.explicitWidth = explicitWidth();
    bounds.explicitHeight = explicitHeight();
    bounds.minWidth = minWidth();
    bounds.minHeight = minHeight();
    bounds.maxWidth = maxWidth();
    bounds.maxHeight = maxHeight();
    const QSizeF content = layoutContent(bounds);
    saveMeasurements(content.width(), content.height());
    // Sized after saveMeasurements(), so that the skin follows the newly measured size.
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());
}

void LayoutGroup::childResized(DisplayObject* child)
{
    if (!mLayingOut && child != mBackgroundSkin)
        invalidate(Invalidation::Layout);
}

void LayoutGroup::childLayoutChanged(DisplayObject* child)
{
    Q_UNUSED(child);
    invalidate(Invalidation::Layout);
    // During a pass the change is only marked, since validating here would enter the layout again.
    if (!mLayingOut)
        validate();
}

void LayoutGroup::childrenChanged()
{
    invalidate(Invalidation::Layout);
}

} // namespace platform
