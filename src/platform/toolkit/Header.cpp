/*
 * Lays out a bar from three rows of items and a title that gives way to the centre row. Setters
 * store their value and invalidate, and the work happens in draw(), which measures the rows and
 * the title, saves the measured size, stretches the skin to the final size and then places
 * everything inside the content box. Measuring must come first, since placing relies on the items
 * having been validated by it.
 */
#include "platform/toolkit/Header.h"

#include "platform/toolkit/Label.h"
#include "platform/toolkit/ToolkitDefaults.h"

namespace platform {

StyleProviderSlot& Header::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Header::Header() : mTitleRenderer(new Label)
{
    // With no style provider the title's text format comes from draw() alone: the header's own or
    // the toolkit default.
    mTitleRenderer->setStyleProvider(nullptr);
    mTitleRenderer->setTouchable(false);
    addRawChildAt(mTitleRenderer, 0);
}

// A null and an empty QString compare equal, so isNull() is compared as well and a change from one
// to the other still counts.
void Header::setTitle(const QString& title)
{
    // A new layout would redraw the bar and its shadow.
    if (title == mTitle && title.isNull() == mTitle.isNull())
        return;
    mTitle = title;
    invalidate(Invalidation::Data);
}

void Header::setTitleFormat(const TextFormat& format)
{
    mTitleFormat = format;
    invalidate(Invalidation::Styles);
}

void Header::setTitleAlign(HorizontalAlign align)
{
    mTitleAlign = align;
    invalidate(Invalidation::Layout);
}

void Header::setTitleMaxWidth(qreal width)
{
    if (width == mTitleMaxWidth)
        return;
    mTitleMaxWidth = width;
    invalidate(Invalidation::Layout);
}

void Header::setLeftItems(const QList<DisplayObject*>& items)
{
    replaceItems(mLeft, items);
}

void Header::setRightItems(const QList<DisplayObject*>& items)
{
    replaceItems(mRight, items);
}

void Header::setCenterItems(const QList<DisplayObject*>& items)
{
    replaceItems(mCenter, items);
}

// Items in both the old and the new set are kept, so a caller may pass the current list with one
// item added or taken out without losing the rest.
void Header::replaceItems(QList<DisplayObject*>& slot, const QList<DisplayObject*>& items)
{
    for (DisplayObject* old : std::as_const(slot))
        if (!items.contains(old))
            removeRawChild(old, true);
    slot = items;
    for (DisplayObject* item : items)
        addRawChildAt(item, numRawChildren());
    invalidate(Invalidation::Layout);
}

// Children outside the three rows, such as the title and the skin, are ignored: draw() itself
// resizes them, and reacting to that would ask for another layout.
void Header::childResized(DisplayObject* child)
{
    if (mLeft.contains(child) || mRight.contains(child) || mCenter.contains(child))
        invalidate(Invalidation::Layout);
}

void Header::setGap(qreal gap)
{
    mGap = gap;
    invalidate(Invalidation::Layout);
}

void Header::setTitleGap(qreal gap)
{
    mTitleGap = gap;
    invalidate(Invalidation::Layout);
}

void Header::setBackgroundSkin(DisplayObject* skin)
{
    // Read before draw() stretches the skin to the bar; this first size is the least the header
    // measures itself to.
    if (skin)
        mSkinSize = skin->size();
    replaceSkin(mBackgroundSkin, skin);
}

// Validates each item, so that its size is current here and in placeRow() later. Three items 20
// wide with a gap of 5 give 60 + 2 * 5 = 70; an empty row gives 0, without a gap.
qreal Header::rowWidth(const QList<DisplayObject*>& items) const
{
    qreal width = 0;
    for (DisplayObject* item : items) {
        item->validate();
        width += item->width() * item->scaleX();
    }
    return items.isEmpty() ? 0 : width + mGap * (items.size() - 1);
}

// The x returned lies one gap past the last item.
qreal Header::placeRow(const QList<DisplayObject*>& items, qreal x, const QRectF& box) const
{
    for (DisplayObject* item : items) {
        const qreal height = item->height() * item->scaleY();
        item->setPos(x, box.top() + (box.height() - height) / 2);
        x += item->width() * item->scaleX() + mGap;
    }
    return x;
}

void Header::draw()
{
    mTitleRenderer->setText(mTitle);
    mTitleRenderer->setTextFormat(mTitleFormat.value_or(ToolkitDefaults::textFormat()));
    // Centre items take the place of the title, which then counts neither for the height nor for
    // the width.
    mTitleRenderer->setVisible(mCenter.isEmpty());
    mTitleRenderer->validate();

    const QMarginsF pads = paddings();
    const qreal left = rowWidth(mLeft), right = rowWidth(mRight), centre = rowWidth(mCenter);
    qreal tallest = mCenter.isEmpty() ? mTitleRenderer->height() : 0;
    for (const QList<DisplayObject*>* items : {&mLeft, &mRight, &mCenter})
        for (DisplayObject* item : *items)
            tallest = std::max(tallest, item->height() * item->scaleY());
    // A side without width adds no title gap, and the title may then reach the edge of the box.
    const qreal sides = left + right + (left > 0 ? mTitleGap : 0) + (right > 0 ? mTitleGap : 0);
    const qreal middle = mCenter.isEmpty() ? mTitleRenderer->width() : centre;
    QSizeF measured(pads.left() + pads.right() + sides + middle, pads.top() + pads.bottom() + tallest);
    // The measurements are saved before width() and height() are read below, as those may depend
    // on them.
    saveMeasurements(std::max(measured.width(), mSkinSize.width()),
                     std::max(measured.height(), mSkinSize.height()));
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());

    const QRectF box = contentBox();
    placeRow(mLeft, box.left(), box);
    placeRow(mRight, box.right() - right, box);
    if (!mCenter.isEmpty()) {
        placeRow(mCenter, box.left() + (box.width() - centre) / 2, box);
        return;
    }
    // The title's room lies between the side items, each a title gap away.
    const qreal roomLeft = box.left() + (left > 0 ? left + mTitleGap : 0);
    // In a box from 0 to 300, with side rows of 40 and 80 and a title gap of 10, the room runs
    // from 50 to 210.
    const qreal roomRight = box.right() - (right > 0 ? right + mTitleGap : 0);
    mTitleRenderer->setMaxWidth(std::max<qreal>(0, std::min(mTitleMaxWidth, roomRight - roomLeft)));
    // The new maximum can change the title's width and height, which are read next.
    mTitleRenderer->validate();
    const qreal titleWidth = mTitleRenderer->width();
    qreal x = roomLeft;
    // Centred in the whole bar, then pushed into the room: with that room a title 140 wide would
    // stand at 80, but moves to 70 to end at 210. The inner max keeps the upper bound of the clamp
    // from falling below the lower one when there is no room.
    if (mTitleAlign == HorizontalAlign::Center)
        x = std::clamp(box.left() + (box.width() - titleWidth) / 2, roomLeft,
                       std::max(roomLeft, roomRight - titleWidth));
    mTitleRenderer->setPos(x, box.top() + (box.height() - mTitleRenderer->height()) / 2);
}

} // namespace platform
