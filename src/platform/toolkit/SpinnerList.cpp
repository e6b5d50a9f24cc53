/*
 * Keeps the selected row and the row in the middle of the view the same, whichever of the two
 * changes first. A selection change turns the list to that row, and a scroll that comes to rest
 * selects the row it stopped on. mTurning is raised around both steps so that one does not set off
 * the other. Padding before the first row and after the last makes the scroll position of a row
 * its index times the row length, which the turning, snapping and selecting code relies on.
 */
#include "platform/toolkit/SpinnerList.h"

#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/ListItemRenderer.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

#include <cmath>

namespace platform {

namespace {
constexpr double TURN_SECONDS = 0.3;
} // namespace

const QString SpinnerList::DEFAULT_CHILD_STYLE_NAME_ITEM_RENDERER =
    QStringLiteral("spinner-list-item-renderer");

StyleProviderSlot& SpinnerList::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

SpinnerList::SpinnerList(Qt::Orientation direction) : mDirection(direction)
{
    setDirection(direction);
    setCustomItemRendererStyleName(DEFAULT_CHILD_STYLE_NAME_ITEM_RENDERER);
    addEventListener(Event::SCROLL_COMPLETE, this, [this](Event&) { scrollCompleted(); });
}

// Each call installs a fresh layout; layoutViewPort() then sets the paddings that centre the rows
// along the new direction.
void SpinnerList::setDirection(Qt::Orientation direction)
{
    mDirection = direction;
    std::shared_ptr<LinearLayout> layout;
    if (direction == Qt::Vertical) {
        auto vertical = std::make_shared<VerticalLayout>();
        vertical->setHorizontalAlign(HorizontalAlign::Justify);
        layout = vertical;
    } else {
        auto horizontal = std::make_shared<HorizontalLayout>();
        horizontal->setVerticalAlign(VerticalAlign::Justify);
        layout = horizontal;
    }
    setLayout(layout);
}

qreal SpinnerList::rowLength() const
{
    const QSizeF size = typicalItemSize();
    return mDirection == Qt::Vertical ? size.height() : size.width();
}

qreal SpinnerList::position() const
{
    return mDirection == Qt::Vertical ? verticalScrollPosition() : horizontalScrollPosition();
}

void SpinnerList::setSelectedIndex(int index)
{
    // Keeps selectedRowChanged() from starting an animated turn, since the jump below goes to the
    // row at once.
    mTurning = true;
    selectRow(index, false);
    mTurning = false;
    turnTo(selectedRow(), 0);
}

void SpinnerList::turnTo(int index, double seconds)
{
    if (index < 0)
        return;
    // Before creation the index is only remembered, and draw() applies it once the rows are laid
    // out. A later call replaces it.
    if (!isCreated()) {
        mPendingIndex = index;
        return;
    }
    // The scroll target is clamped to the content's size, so pending layout has to be done first.
    validate();
    scrollToIndex(index, seconds);
}

void SpinnerList::draw()
{
    List::draw();
    if (mPendingIndex >= 0) {
        scrollToIndex(mPendingIndex, 0);
        mPendingIndex = -1;
    }
}

void SpinnerList::scrollToIndex(int index, double seconds)
{
    const qreal target = index * rowLength();
    // Scrolling can send SCROLL_COMPLETE before it returns, on a jump or when it stops a running
    // glide. Without the flag, scrollCompleted() would select whichever row was passing at that
    // moment.
    mTurning = true;
    if (mDirection == Qt::Vertical)
        scrollToPosition(horizontalScrollPosition(), target, seconds);
    else
        scrollToPosition(target, verticalScrollPosition(), seconds);
    mTurning = false;
}

void SpinnerList::selectedRowChanged()
{
    // A tapped row turns into the middle.
    if (!mTurning)
        turnTo(selectedRow(), TURN_SECONDS);
}

void SpinnerList::scrollCompleted()
{
    const qreal length = rowLength();
    if (length <= 0 || mTurning)
        return;
    const int index = std::clamp(int(std::round(position() / length)), 0,
                                 dataProvider() ? dataProvider()->length() - 1 : -1);
    // A turn started by a selection ends here, on the row already selected.
    if (index == selectedRow())
        return;
    mTurning = true;
    selectRow(index);
    mTurning = false;
}

void SpinnerList::setItemEnabledFunction(std::function<bool(const QVariant&, int)> function)
{
    mEnabled = std::move(function);
    refreshItemsEnabled();
}

bool SpinnerList::isItemEnabled(int index) const
{
    return !mEnabled || mEnabled(rowData(index), index);
}

void SpinnerList::refreshItemsEnabled()
{
    // Reaches only rows that have a renderer now; the others are asked in prepareRenderer(). Call
    // this when the function's answers change.
    forEachActiveRenderer(
        [this](int row, ListItemRenderer* renderer) { renderer->setItemEnabled(isItemEnabled(row)); });
}

void SpinnerList::prepareRenderer(ListItemRenderer* renderer, int row)
{
    List::prepareRenderer(renderer, row);
    renderer->setItemEnabled(isItemEnabled(row));
}

void SpinnerList::setSelectionOverlaySkin(DisplayObject* skin)
{
    if (skin == mOverlay)
        return;
    if (mOverlay)
        removeRawChild(mOverlay, true);
    mOverlay = skin;
    if (skin) {
        skin->setTouchable(false);
        addRawChildAt(skin, numRawChildren());
    }
    invalidate(Invalidation::Layout);
}

DisplayObject* SpinnerList::hitTest(const QPointF& point)
{
    // While disabled, the whole box gives no hit, including the area between rows that a scroller
    // otherwise takes.
    return isEnabled() ? List::hitTest(point) : nullptr;
}

QSizeF SpinnerList::layoutViewPort(qreal visibleWidth, qreal visibleHeight)
{
    QSizeF content = List::layoutViewPort(visibleWidth, visibleHeight);
    // Room before the first row and after the last, so that each can stand in the middle.
    const qreal visible = mDirection == Qt::Vertical ? visibleHeight : visibleWidth;
    // A view of 200 with rows of 40 gets 80 at each end. Five rows without gaps then make 360 of
    // content and a furthest position of 160, which is row 4 times 40. A size still being measured
    // is NaN and gets no room.
    const qreal room = std::isfinite(visible) ? std::max<qreal>(0, (visible - rowLength()) / 2) : 0;
    // The cast needs the layout to stay a LinearLayout, as setDirection() installs.
    auto* layout = static_cast<LinearLayout*>(this->layout());
    const QMarginsF pads = layout->paddings();
    const QMarginsF wanted = mDirection == Qt::Vertical ? QMarginsF(pads.left(), room, pads.right(), room)
                                                        : QMarginsF(room, pads.top(), room, pads.bottom());
    if (wanted != pads) {
        layout->setPaddings(wanted);
        // The first pass used the old paddings, so its size no longer holds.
        content = List::layoutViewPort(visibleWidth, visibleHeight);
    }
    if (mOverlay) {
        const QSizeF row = typicalItemSize();
        // These are the control's own paddings, not the layout's: the overlay is a raw child and
        // stays put while the rows scroll beneath it.
        const QMarginsF pads = paddings();
        if (mDirection == Qt::Vertical) {
            mOverlay->setSize(visibleSize().width(), row.height());
            mOverlay->setPos(pads.left(), pads.top() + (visibleSize().height() - row.height()) / 2);
        } else {
            mOverlay->setSize(row.width(), visibleSize().height());
            mOverlay->setPos(pads.left() + (visibleSize().width() - row.width()) / 2, pads.top());
        }
    }
    return content;
}

QPointF SpinnerList::glideTarget(const QPointF& natural, const QPointF& velocity) const
{
    Q_UNUSED(velocity);
    const qreal length = rowLength();
    if (length <= 0)
        return natural;
    // With rows of 40, a glide that would end at 90 rests at 80, and one at 105 rests at 120.
    const auto snap = [length](qreal value) { return std::round(value / length) * length; };
    return mDirection == Qt::Vertical ? QPointF(natural.x(), snap(natural.y()))
                                      : QPointF(snap(natural.x()), natural.y());
}

} // namespace platform
