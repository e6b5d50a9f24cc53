/*
 * Shows rows in a scrolling view, with renderers only for those near the view when the layout is
 * virtual. placeRows() turns known or estimated sizes into boxes; refreshVisible() gives renderers
 * to the rows in reach, measures them and places again until the boxes settle. Layout passes and
 * scrolling both lead there, while the row handlers mostly mark state as dirty and invalidate.
 * mSizes, mMeasured and mRowKinds are indexed by row and must follow each insertion and removal.
 * Renderers wander between mActive, keyed by row, and mPool, keyed by factory id.
 */
#include "platform/toolkit/ListBase.h"

#include "platform/toolkit/ListItemRenderer.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A release faster than this (points per millisecond) is a flick to the next page.
constexpr qreal FLICK_SPEED = 0.2;
// Rows measured while filling a view settle within a few rounds; this many at most.
constexpr int MOST_MEASURE_ROUNDS = 16;
// The size of a row before any row was measured.
const QSizeF FIRST_ESTIMATE(0, 40);

// How far a row's size is known: not at all, measured, or measured before its item changed
// (the old size stands until it is measured again).
constexpr char NOT_MEASURED = 0;
constexpr char MEASURED = 1;
constexpr char OUTDATED = 2;

// Touching edges count, and so do boxes without width or height. QRectF::intersects() would refuse
// those, and a row with the first estimate is 0 wide.
bool overlaps(const QRectF& box, const QRectF& area)
{
    return box.left() <= area.right() && box.right() >= area.left() && box.top() <= area.bottom() &&
           box.bottom() >= area.top();
}

qreal finiteOr(qreal value, qreal fallback)
{
    return std::isfinite(value) ? value : fallback;
}

} // namespace

// The view port that holds the renderers as raw children and reports their size changes to the
// list. It does not own the list it points to.
class ListBase::Content : public DisplayObject
{
public:
    explicit Content(ListBase* owner) : mOwner(owner) {}

protected:
    void childResized(DisplayObject* child) override { mOwner->rendererResized(child); }

private:
    ListBase* mOwner;
};

const QString ListBase::REACHED_END = QStringLiteral("reachedEnd");

ListBase::ListBase() : mContent(new Content(this))
{
    // Rows are stretched to the list's width, and each may have a height of its own.
    auto layout = std::make_shared<VerticalLayout>();
    layout->setHorizontalAlign(HorizontalAlign::Justify);
    layout->setHasVariableItemDimensions(true);
    setLayout(layout);
    setViewPort(mContent);
}

ListBase::~ListBase() = default;

void ListBase::setLayout(std::shared_ptr<Layout> layout)
{
    if (layout == mLayout)
        return;
    // The old layout may be shared with others, and its changes must not throw away measurements
    // made under the new one.
    if (mLayout)
        disconnect(mLayout.get(), nullptr, this, nullptr);
    mLayout = std::move(layout);
    if (mLayout)
        connect(mLayout.get(), &Layout::changed, this, [this] {
            forgetMeasurements();
            invalidate(Invalidation::Layout);
        });
    forgetMeasurements();
    invalidate(Invalidation::Layout);
}

void ListBase::setSelectable(bool selectable)
{
    mSelectable = selectable;
    if (!selectable)
        selectRow(-1);
}

int ListBase::horizontalPageIndex() const
{
    const qreal page = visibleSize().width();
    // The nearest page counts: with pages 300 wide, a position of 460 is page 2 (1.53 rounded). A
    // list without a size yet is on page 0.
    return page > 0 ? int(std::round(horizontalScrollPosition() / page)) : 0;
}

int ListBase::verticalPageIndex() const
{
    const qreal page = visibleSize().height();
    return page > 0 ? int(std::round(verticalScrollPosition() / page)) : 0;
}

void ListBase::scrollToPageIndex(int horizontal, int vertical, double seconds)
{
    // The latest request wins, so a waiting row request gives way to the page, as a waiting page
    // does in scrollToRow().
    mPendingRow.reset();
    mPendingPage = QPoint(horizontal, vertical);
    // The request stays stored, and draw() carries it out once the list has been laid out.
    if (!isCreated())
        return;
    validate();
    applyPendingScroll(seconds);
}

void ListBase::scrollToRow(int row, double seconds)
{
    mPendingPage.reset();
    mPendingRow = row;
    if (!isCreated())
        return;
    validate();
    applyPendingScroll(seconds);
}

void ListBase::applyPendingScroll(double seconds)
{
    const QSizeF visible = visibleSize();
    if (mPendingPage) {
        const QPoint page = *mPendingPage;
        // A page is as large as the list's given size: without one, the list goes there later.
        const auto unsized = [](qreal given, qreal shown) { return std::isnan(given) || shown <= 0; };
        // The request is kept for a later draw. Page 0 lies at position 0 whatever the page size,
        // so it need not wait.
        if ((page.x() != 0 && unsized(explicitWidth(), visible.width())) ||
            (page.y() != 0 && unsized(explicitHeight(), visible.height())))
            return;
        // Cleared before scrolling, so that a draw that follows from it does not carry out the
        // same request again.
        mPendingPage.reset();
        scrollToPosition(page.x() * visible.width(), page.y() * visible.height(), seconds);
        return;
    }
    if (!mPendingRow)
        return;
    const QRectF box = rowBox(*mPendingRow);
    mPendingRow.reset();
    // A row without a box ends the request instead of leaving it waiting.
    if (box.isNull())
        return;
    // Scrolls no further than needed. In a view 300 high at position 100, a row from 500 to 560
    // gives 560 - 300 = 260, a row from 40 to 80 gives 40, and a row from 150 to 200 leaves the
    // position as it is.
    QPointF position(horizontalScrollPosition(), verticalScrollPosition());
    if (box.top() < position.y())
        position.setY(box.top());
    else if (box.bottom() > position.y() + visible.height())
        position.setY(box.bottom() - visible.height());
    if (box.left() < position.x())
        position.setX(box.left());
    else if (box.right() > position.x() + visible.width())
        position.setX(box.right() - visible.width());
    scrollToPosition(position.x(), position.y(), seconds);
}

DisplayObject* ListBase::rendererAt(int row) const
{
    const auto it = mActive.constFind(row);
    return it == mActive.constEnd() ? nullptr : it->object;
}

int ListBase::rendererCount() const
{
    // Pooled renderers count too: they are only hidden and remain children of the content.
    int count = int(mActive.size());
    for (const auto& pool : mPool)
        count += int(pool.size());
    return count;
}

void ListBase::prepareRenderer(ListItemRenderer* renderer, int row)
{
    Q_UNUSED(renderer);
    Q_UNUSED(row);
}

bool ListBase::isRowSelectable(int row) const
{
    return row >= 0 && row < rowCount();
}

void ListBase::rowTriggered(int row)
{
    dispatchEventWith(Event::TRIGGERED, false, rowData(row));
}

void ListBase::selectRow(int row, bool notify)
{
    // Rows out of range, or refused by an override, clear the selection.
    if (!isRowSelectable(row))
        row = -1;
    if (row == mSelectedRow)
        return;
    // Stored before the renderers and listeners hear of it, so that they already find the new row
    // when they ask.
    mSelectedRow = row;
    for (auto it = mActive.begin(); it != mActive.end(); ++it)
        it->item->setSelected(it.key() == row);
    selectedRowChanged();
    if (notify)
        dispatchEventWith(Event::CHANGE);
}

bool ListBase::isVirtual() const
{
    // A layout that is no PaddedLayout, or none at all, counts as virtual.
    auto* padded = qobject_cast<const PaddedLayout*>(mLayout.get());
    return !padded || padded->useVirtualLayout();
}

bool ListBase::hasFixedItemSize() const
{
    auto* linear = qobject_cast<const LinearLayout*>(mLayout.get());
    return linear && !linear->hasVariableItemDimensions();
}

// Takes the best size known: the row's own, even an outdated one, then that of its kind, then that
// of the first row measured, and at last the fixed first estimate. With a fixed item size kinds do
// not matter, as rows share the first measured size. The row must already have entries in
// mMeasured and mRowKinds, which placeRows() sees to.
QSizeF ListBase::estimate(int row, bool fixedSize) const
{
    if (mMeasured[row] != NOT_MEASURED)
        return mSizes[row];
    if (!fixedSize)
        if (const std::optional<QSizeF>& typical = mTypical[mRowKinds[row]])
            return *typical;
    return mFirstTypical.value_or(FIRST_ESTIMATE);
}

int ListBase::kindOf(const QString& factoryID)
{
    const auto it = mKinds.constFind(factoryID);
    if (it != mKinds.constEnd())
        return *it;
    // A kind is an index into mTypical: the first id gets 0, the next new one 1.
    // forgetMeasurements() empties the slots but keeps them, so the indexes in mRowKinds stay
    // valid.
    const int kind = int(mTypical.size());
    mKinds.insert(factoryID, kind);
    mTypical.emplace_back();
    return kind;
}

void ListBase::refreshKinds()
{
    const int count = rowCount();
    mRowKinds.resize(count);
    for (int row = 0; row < count; ++row)
        mRowKinds[row] = kindOf(rowFactoryID(row));
    mKindsDirty = false;
}

void ListBase::placeRows()
{
    const int count = rowCount();
    // Rows new at the end start as not measured; entries that exist keep their size and state.
    mSizes.resize(count, QSizeF(0, 0));
    mMeasured.resize(count, NOT_MEASURED);
    // Asks for the factory id of each row, so it runs only after a change of items or of their
    // number.
    if (mKindsDirty || int(mRowKinds.size()) != count)
        refreshKinds();
    const bool fixed = hasFixedItemSize();
    mEstimates.resize(count);
    for (int row = 0; row < count; ++row)
        mEstimates[row] = estimate(row, fixed);
    mPlaced = ItemPlacement::place(mLayout.get(), mEstimates, mVisible);
    mPlacementDirty = false;
}

QRectF ListBase::visibleArea(qreal margin) const
{
    // The margin is a share of the view added on each side: a view 400 high at position 1000 with
    // a margin of 0.5 reaches from 800 to 1600. A dimension without a limit becomes 1e9.
    const qreal width = finiteOr(mVisible.width(), 1e9), height = finiteOr(mVisible.height(), 1e9);
    return QRectF(horizontalScrollPosition() - width * margin, verticalScrollPosition() - height * margin,
                  width * (1 + 2 * margin), height * (1 + 2 * margin));
}

void ListBase::trimPools()
{
    if (mPool.isEmpty())
        return;
    // As many renderers may stay as there are rows within the kept margin, shown and pooled ones
    // together. With 12 renderers and 9 such rows, 3 pooled ones are disposed of.
    int allowed = 0;
    const bool all = !isVirtual();
    const QRectF area = visibleArea(KEPT_MARGIN);
    for (const QRectF& box : std::as_const(mPlaced.boxes))
        allowed += all || overlaps(box, area);
    for (int excess = rendererCount() - allowed; excess > 0; --excess) {
        auto fullest = mPool.end();
        // Taking from the fullest pool each time spares kinds that have only a few spare
        // renderers. Renderers in use are not touched, so the loop ends early when the pools are
        // empty.
        for (auto it = mPool.begin(); it != mPool.end(); ++it)
            if (!it->isEmpty() && (fullest == mPool.end() || it->size() > fullest->size()))
                fullest = it;
        if (fullest == mPool.end())
            return;
        fullest->takeLast().object->dispose();
    }
}

void ListBase::refreshVisible()
{
    // Filling and measuring renderers can scroll or lay out the list again; a nested run would
    // change mActive and the boxes under this one.
    if (mRefreshing)
        return;
    mRefreshing = true;
    // The rows in view get renderers and are measured; rows that turn out larger or smaller
    // than they were thought move the rows after them, so the rows in view are worked out
    // again. The first row of a kind stops a round at once: it sets the size of its kind.
    std::vector<int> wanted;
    // Rows thought to be 40 high fill an area of 400 with about eleven renderers. If the first
    // then measures 100, stopping at once and placing again asks for only about five, so the
    // others are not made in vain.
    for (int round = 0; round < MOST_MEASURE_ROUNDS; ++round) {
        if (mPlacementDirty)
            placeRows();
        const QRectF area = visibleArea(SHOWN_MARGIN);
        const bool all = !isVirtual();
        wanted.clear();
        for (int row = 0; row < mPlaced.boxes.size(); ++row)
            if (all || overlaps(mPlaced.boxes.at(row), area))
                wanted.push_back(row);
        // Released before new rows are assigned, so that rows coming into view reuse the renderers
        // of those that left.
        releaseUnwanted(wanted);
        Measured measured = Measured::Same;
        for (int row : wanted) {
            assign(row);
            // Keeps the strongest outcome of the round, which relies on the order of the values in
            // Measured.
            if (mMeasured[row] != MEASURED)
                measured = std::max(measured, measure(row));
            if (measured == Measured::FirstOfItsKind)
                break;
        }
        if (measured == Measured::Same)
            break;
        // A size differed from its estimate, so the next round starts by placing the rows anew.
        mPlacementDirty = true;
    }
    releaseUnwanted(wanted);
    trimPools();
    positionRenderers();
    mRefreshing = false;
}

// The wanted rows must be in ascending order for the binary search; refreshVisible() collects them
// that way.
void ListBase::releaseUnwanted(const std::vector<int>& wanted)
{
    // A copy of the keys, because release() erases from mActive.
    const QList<int> shown = mActive.keys();
    for (int row : shown)
        if (!std::binary_search(wanted.begin(), wanted.end(), row))
            release(row);
}

// Makes sure that the row has a renderer, from the pool of its factory id or newly made. Gives
// true only when the row got one in this call.
bool ListBase::assign(int row)
{
    if (mActive.contains(row))
        return false;
    const QString id = rowFactoryID(row);
    Renderer renderer;
    QList<Renderer>& pool = mPool[id];
    const bool pooled = !pool.isEmpty();
    if (pooled) {
        renderer = pool.takeLast();
    } else {
        DisplayObject* object = createRenderer(id);
        auto* item = dynamic_cast<ListItemRenderer*>(object);
        if (!item) {
            qWarning("A list's renderer factory made no list item renderer");
            delete object;
            return false;
        }
        renderer = Renderer{object, item, id};
        // Attached once, when the renderer is made, and kept while it moves through the pool. That
        // is why rendererTriggered() looks up the row by the renderer's index at the time.
        object->addEventListener(Event::TRIGGERED, this, &ListBase::rendererTriggered);
        mContent->addRawChildAt(object, mContent->numRawChildren());
    }
    mActive.insert(row, renderer);
    fill(renderer, row, pooled);
    renderer.object->setVisible(true);
    return true;
}

// Owner, factory id and index are set, and prepareRenderer() is run, before the data arrives, so
// that a renderer can rely on them when it takes its item.
void ListBase::fill(const Renderer& renderer, int row, bool stale)
{
    ListItemRenderer* item = renderer.item;
    item->setOwner(this);
    item->setFactoryID(renderer.factoryID);
    item->setIndex(row);
    prepareRenderer(item, row);
    // A renderer that showed another item gets its item anew, even an equal one that changed.
    if (stale)
        item->setData(QVariant());
    item->setData(rowData(row));
    item->setSelected(row == mSelectedRow);
}

// Hides the renderer and puts it in the pool of its kind for a later assign(). A row without a
// renderer is passed over, which lets rowsRemoved() call this for each row it drops.
void ListBase::release(int row)
{
    const auto it = mActive.find(row);
    if (it == mActive.end())
        return;
    it->object->setVisible(false);
    mPool[it->factoryID].append(*it);
    mActive.erase(it);
}

ListBase::Measured ListBase::measure(int row)
{
    const Renderer& renderer = mActive[row];
    DisplayObject* object = renderer.object;
    const qreal givenWidth = ItemPlacement::givenItemWidth(mLayout.get(), mVisible);
    const qreal givenHeight = ItemPlacement::givenItemHeight(mLayout.get(), mVisible);
    // Taken before mSizes is overwritten below, to tell at the end whether the row differs from
    // what the placement assumed.
    const QSizeF before = estimate(row, hasFixedItemSize());
    // NaN means that the layout leaves this dimension to the renderer. Given sizes are as seen in
    // the list, so the scale is divided out: 200 given at a scale of 0.5 sets a width of 400.
    if (!std::isnan(givenWidth))
        object->setWidth(givenWidth / object->scaleX());
    if (!std::isnan(givenHeight))
        object->setHeight(givenHeight / object->scaleY());
    // With a fixed item size, rows after the first measured one take its size along the layout's
    // direction. The cast below holds because hasFixedItemSize() is true only for a LinearLayout.
    if (hasFixedItemSize() && mFirstTypical) {
        const QSizeF typical = *mFirstTypical;
        const bool vertical = static_cast<const LinearLayout*>(mLayout.get())->orientation() == Qt::Vertical;
        vertical ? object->setHeight(typical.height() / object->scaleY())
                 : object->setWidth(typical.width() / object->scaleX());
    }
    // Brings the renderer's own layout up to date; its size is read only after that.
    object->validate();
    const QSizeF size(Layout::itemWidth(object), Layout::itemHeight(object));
    mSizes[row] = size;
    mMeasured[row] = MEASURED;
    if (!mFirstTypical)
        mFirstTypical = size;
    // The first row of its kind stands for every other row of the kind not measured yet.
    std::optional<QSizeF>& typical = mTypical[mRowKinds[row]];
    if (!typical) {
        typical = size;
        // Ends the round in refreshVisible(), even if the size equals the estimate, because the
        // estimates of the other rows of this kind may now differ.
        return Measured::FirstOfItsKind;
    }
    return size == before ? Measured::Same : Measured::Moved;
}

void ListBase::positionRenderers()
{
    const qreal givenWidth = ItemPlacement::givenItemWidth(mLayout.get(), mVisible);
    const qreal givenHeight = ItemPlacement::givenItemHeight(mLayout.get(), mVisible);
    for (auto it = mActive.cbegin(); it != mActive.cend(); ++it) {
        const QRectF box = mPlaced.boxes.value(it.key());
        DisplayObject* object = it->object;
        object->setPos(box.topLeft());
        // Set again here because rows that were already measured skip measure() in this pass.
        if (!std::isnan(givenWidth))
            object->setWidth(givenWidth / object->scaleX());
        if (!std::isnan(givenHeight))
            object->setHeight(givenHeight / object->scaleY());
    }
    mContent->setSize(mPlaced.content.width(), mPlaced.content.height());
}

void ListBase::forgetMeasurements()
{
    // Rows measured before keep their size until they are measured again, so that the rows
    // in view stay where they were (a pager keeps its page when its height changes).
    std::replace(mMeasured.begin(), mMeasured.end(), MEASURED, OUTDATED);
    // The next row measured of each kind sets its typical size anew.
    std::fill(mTypical.begin(), mTypical.end(), std::nullopt);
    mFirstTypical.reset();
    mPlacementDirty = true;
}

void ListBase::rowsReset()
{
    const QList<int> shown = mActive.keys();
    // The renderers go to the pools and can serve the new rows.
    for (int row : shown)
        release(row);
    // Typical sizes by kind are kept, so the new rows start from likely estimates instead of the
    // first one.
    mSizes.clear();
    mMeasured.clear();
    mKindsDirty = true;
    mPlacementDirty = true;
    // Set directly and not through selectRow(), so no CHANGE is sent.
    mSelectedRow = -1;
    invalidate(Invalidation::Data);
}

void ListBase::rowsInserted(int row, int count)
{
    // The lists can be shorter than the collection before rows were placed, so the position is
    // held to their end; placeRows() adds what is still lacking.
    mSizes.insert(mSizes.begin() + std::min<qsizetype>(row, qsizetype(mSizes.size())), count, QSizeF(0, 0));
    mMeasured.insert(mMeasured.begin() + std::min<qsizetype>(row, qsizetype(mMeasured.size())), count,
                     NOT_MEASURED);
    // Built apart, since moving keys within mActive could overwrite rows not moved yet. Inserting
    // 2 rows at 3 turns row 5 into 7 and leaves row 2. Renderers keep their items and only learn
    // their new index.
    QHash<int, Renderer> shifted;
    for (auto it = mActive.cbegin(); it != mActive.cend(); ++it) {
        const int to = it.key() >= row ? it.key() + count : it.key();
        it->item->setIndex(to);
        prepareRenderer(it->item, to);
        shifted.insert(to, *it);
    }
    mActive = shifted;
    // The same item stays selected under its new index, so nothing is sent.
    if (mSelectedRow >= row)
        mSelectedRow += count;
    mKindsDirty = true;
    mPlacementDirty = true;
    invalidate(Invalidation::Data);
}

void ListBase::rowsRemoved(int row, int count)
{
    // Done before the shift, while the removed rows still have their old keys; otherwise rows
    // moving up would take those keys.
    for (int gone = row; gone < row + count; ++gone)
        release(gone);
    const auto end = std::min<qsizetype>(row + count, qsizetype(mSizes.size()));
    if (row < end) {
        mSizes.erase(mSizes.begin() + row, mSizes.begin() + end);
        mMeasured.erase(mMeasured.begin() + row, mMeasured.begin() + end);
    }
    QHash<int, Renderer> shifted;
    for (auto it = mActive.cbegin(); it != mActive.cend(); ++it) {
        // Removing 2 rows at 3 turns row 5 into 3. Rows 3 and 4 are already released and no longer
        // in mActive.
        const int to = it.key() >= row + count ? it.key() - count : it.key();
        it->item->setIndex(to);
        prepareRenderer(it->item, to);
        shifted.insert(to, *it);
    }
    mActive = shifted;
    // A selected row behind the removed ones moves up with its item. One among them is gone, so
    // the selection is cleared through selectRow(), after mActive holds the new rows.
    if (mSelectedRow >= row + count)
        mSelectedRow -= count;
    else if (mSelectedRow >= row)
        selectRow(-1);
    mKindsDirty = true;
    mPlacementDirty = true;
    invalidate(Invalidation::Data);
}

void ListBase::rowChanged(int row)
{
    // The old size stands as the estimate until the row is measured again, so the rows after it do
    // not jump meanwhile.
    if (row >= 0 && row < int(mMeasured.size()) && mMeasured[row] == MEASURED)
        mMeasured[row] = OUTDATED;
    mKindsDirty = true;
    // A row out of view has no renderer to fill; it gets its new item when assign() next shows it.
    if (const auto it = mActive.constFind(row); it != mActive.constEnd()) {
        // An item of another kind needs a renderer of that kind.
        if (it->factoryID == rowFactoryID(row))
            fill(*it, row, true);
        else
            release(row);
    }
    mPlacementDirty = true;
    invalidate(Invalidation::Data);
}

void ListBase::allRowsChanged()
{
    // The rows stay where they are unless a shown row measures differently (refreshVisible).
    for (auto it = mActive.cbegin(); it != mActive.cend(); ++it) {
        // Filled as stale, so that an item that compares equal but has changed inside is taken up
        // again.
        fill(*it, it.key(), true);
        mMeasured[it.key()] = OUTDATED;
    }
    invalidate(Invalidation::Data);
}

// The call must not add or release rows, since mActive is walked directly.
void ListBase::forEachActiveRenderer(const std::function<void(int, ListItemRenderer*)>& call)
{
    for (auto it = mActive.cbegin(); it != mActive.cend(); ++it)
        call(it.key(), it->item);
}

void ListBase::draw()
{
    Scroller::draw();
    // Comes after the base class has laid the list out, because the target needs the visible size
    // and the row boxes. The jump is immediate.
    applyPendingScroll(0);
}

QSizeF ListBase::layoutViewPort(qreal visibleWidth, qreal visibleHeight)
{
    // A dimension that is not given is kept as infinite, which visibleArea() and the content size
    // below replace by finite values.
    const QSizeF visible(std::isnan(visibleWidth) ? qInf() : visibleWidth,
                         std::isnan(visibleHeight) ? qInf() : visibleHeight);
    if (visible != mVisible) {
        const bool widthsChange = ItemPlacement::givenItemWidth(mLayout.get(), visible) !=
                                  ItemPlacement::givenItemWidth(mLayout.get(), mVisible);
        const bool heightsChange = ItemPlacement::givenItemHeight(mLayout.get(), visible) !=
                                   ItemPlacement::givenItemHeight(mLayout.get(), mVisible);
        mVisible = visible;
        if (widthsChange || heightsChange)
            forgetMeasurements();
        mPlacementDirty = true;
    }
    // Runs even when the view has not changed, since rows may have been marked as changed since
    // the last pass.
    refreshVisible();
    // The content is at least as large as the view: rows 250 high in all in a view of 400 give
    // 400. An unlimited dimension adds nothing.
    return mPlaced.content.expandedTo(QSizeF(finiteOr(visible.width(), 0), finiteOr(visible.height(), 0)));
}

void ListBase::scrollPositionChanged()
{
    if (!isInitialized())
        return;
    // Refreshed at once rather than by invalidating, so that rows scrolled into view have
    // renderers when this returns.
    refreshVisible();
    checkReachedEnd();
}

void ListBase::checkReachedEnd()
{
    const qreal maxV = maxVerticalScrollPosition(), maxH = maxHorizontalScrollPosition();
    // A direction that cannot scroll has a maximum of 0 and does not count as being at its end.
    const bool atEnd =
        (maxV > 0 && verticalScrollPosition() >= maxV) || (maxH > 0 && horizontalScrollPosition() >= maxH);
    // Sent once on arrival; the list must leave the end before it can be sent again.
    if (atEnd && !mAtEnd)
        dispatchEventWith(REACHED_END);
    mAtEnd = atEnd;
}

QPointF ListBase::glideTarget(const QPointF& natural, const QPointF& velocity) const
{
    if (!mSnapToPages)
        return natural;
    // With pages of 300 and a position of 340, a flick at 0.5 goes to 600 and one at -0.5 to 300.
    // A slower release with a natural target of 430 goes to the nearest page, 300.
    const auto snap = [](qreal target, qreal current, qreal speed, qreal page) {
        if (page <= 0)
            return target;
        if (speed > FLICK_SPEED)
            return std::ceil(current / page) * page;
        if (speed < -FLICK_SPEED)
            return std::floor(current / page) * page;
        return std::round(target / page) * page;
    };
    const QSizeF page = visibleSize();
    return QPointF(snap(natural.x(), horizontalScrollPosition(), velocity.x(), page.width()),
                   snap(natural.y(), verticalScrollPosition(), velocity.y(), page.height()));
}

void ListBase::rendererResized(DisplayObject* object)
{
    // The list's own measuring and placing sizes renderers too.
    if (mRefreshing)
        return;
    auto* item = dynamic_cast<ListItemRenderer*>(object);
    const int row = item ? item->index() : -1;
    const auto it = mActive.constFind(row);
    // A pooled renderer keeps its last index, so the row must really be shown by this object. Rows
    // already waiting to be measured, or whose size is the recorded one, need no new layout.
    if (it == mActive.constEnd() || it->object != object || mMeasured[row] != MEASURED ||
        QSizeF(Layout::itemWidth(object), Layout::itemHeight(object)) == mSizes[row])
        return;
    mMeasured[row] = OUTDATED;
    mPlacementDirty = true;
    invalidate(Invalidation::Layout);
}

void ListBase::rendererTriggered(Event& event)
{
    auto* object = event.currentTargetAs<DisplayObject>();
    auto* item = dynamic_cast<ListItemRenderer*>(object);
    if (!item)
        return;
    const int row = item->index();
    // The index may be left from an earlier use, so a renderer that does not show this row now is
    // ignored.
    if (!mActive.contains(row) || mActive.value(row).object != object)
        return;
    // The trigger goes first, so its listeners still find the earlier selection.
    rowTriggered(row);
    if (mSelectable)
        selectRow(row);
}

} // namespace platform
