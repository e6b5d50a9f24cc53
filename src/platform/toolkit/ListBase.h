#pragma once

#include "platform/toolkit/Scroller.h"
#include "platform/toolkit/layouts/ItemPlacement.h"

#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Layout;
class ListItemRenderer;

// What lists share: rows shown by recycled item renderers, one pool per renderer kind (its
// factory id), placed by a layout. With a virtual layout (the default) only the rows in view
// and a quarter of a screen on either side have renderers, and the list keeps no more renderers
// than the rows within half a screen would need; rows are measured when they first get one, and until then
// count as large as the first measured row of their kind; a shown row whose renderer changes its size by
// itself (a block that unfolds) is measured again. A tap on a row's renderer that was no drag sends TRIGGERED
// with the row's item and, when the list is selectable, selects the row (CHANGE). The list scrolls like any
// scroller; it also sends REACHED_END when it arrives at its end, and as a pager it snaps to whole pages.
class ListBase : public Scroller
{
    Q_OBJECT
public:
    static const QString REACHED_END;
    // Beyond the visible area, on each side and in visible areas: the rows that have renderers,
    // and the rows whose number of renderers the list keeps at most (pooled ones included).
    static constexpr qreal SHOWN_MARGIN = 0.25;
    static constexpr qreal KEPT_MARGIN = 0.5;

    ~ListBase() override;

    Layout* layout() const { return mLayout.get(); }
    void setLayout(std::shared_ptr<Layout> layout);

    bool isSelectable() const { return mSelectable; }
    void setSelectable(bool selectable);
    int selectedRow() const { return mSelectedRow; }

    // Whole pages of the visible size: a release glides to a page edge, a flick to the next page.
    bool snapToPages() const { return mSnapToPages; }
    void setSnapToPages(bool snap) { mSnapToPages = snap; }
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    // Also before the list has laid itself out or has a size: it then goes there once it has.
    void scrollToPageIndex(int horizontal, int vertical, double seconds = 0);
    // Brings the row into view at the nearer edge.
    void scrollToRow(int row, double seconds = 0);

    // The renderer showing the row now, or null.
    DisplayObject* rendererAt(int row) const;
    int activeRendererCount() const { return int(mActive.size()); }
    // Every renderer the list made and still keeps, shown or pooled.
    int rendererCount() const;
    // Where the row lies in the scrolled content.
    QRectF rowBox(int row) const { return mPlaced.boxes.value(row); }

protected:
    ListBase();

    virtual int rowCount() const = 0;
    virtual QVariant rowData(int row) const = 0;
    virtual QString rowFactoryID(int row) const = 0;
    virtual DisplayObject* createRenderer(const QString& factoryID) = 0;
    // Hands the renderer of a row what only the subclass knows (a grouped list's location).
    virtual void prepareRenderer(ListItemRenderer* renderer, int row);
    virtual bool isRowSelectable(int row) const;
    // Sends TRIGGERED with the row's item.
    virtual void rowTriggered(int row);
    // The selected row changed; CHANGE follows.
    virtual void selectedRowChanged() {}
    // Sends CHANGE unless told to stay quiet (a selection made by code, not by the guest).
    void selectRow(int row, bool notify = true);
    // The size of the first row measured; (0, 0) before.
    QSizeF typicalItemSize() const { return mFirstTypical.value_or(QSizeF(0, 0)); }

    // What subclasses call when their data changes.
    void rowsReset();
    void rowsInserted(int row, int count);
    void rowsRemoved(int row, int count);
    void rowChanged(int row);
    // Fills every shown renderer again with its item, in place: no renderer is made and the
    // scroll position stays.
    void allRowsChanged();
    // Renderers were told something that may change their look (spinner rows greyed).
    void forEachActiveRenderer(const std::function<void(int row, ListItemRenderer*)>& call);

    void draw() override;
    QSizeF layoutViewPort(qreal visibleWidth, qreal visibleHeight) override;
    void scrollPositionChanged() override;
    QPointF glideTarget(const QPointF& natural, const QPointF& velocity) const override;

private:
    // What measuring a row found.
    enum class Measured
    {
        Same,
        Moved,
        FirstOfItsKind
    };
    struct Renderer
    {
        DisplayObject* object = nullptr;
        ListItemRenderer* item = nullptr;
        QString factoryID;
    };

    // The scrolled content; it tells the list when a renderer changes its size.
    class Content;

    bool isVirtual() const;
    bool hasFixedItemSize() const;
    QSizeF estimate(int row, bool fixedSize) const;
    int kindOf(const QString& factoryID);
    void refreshKinds();
    void placeRows();
    void refreshVisible();
    QRectF visibleArea(qreal margin) const;
    void trimPools();
    bool assign(int row);
    void release(int row);
    void releaseUnwanted(const std::vector<int>& wanted);
    void fill(const Renderer& renderer, int row, bool fresh);
    Measured measure(int row);
    void positionRenderers();
    void forgetMeasurements();
    void rendererResized(DisplayObject* object);
    void rendererTriggered(Event& event);
    void checkReachedEnd();
    void applyPendingScroll(double seconds);

    std::shared_ptr<Layout> mLayout;
    DisplayObject* mContent;
    std::vector<QSizeF> mSizes;
    QList<QSizeF> mEstimates;
    std::vector<char> mMeasured;
    // Each row's renderer kind, and per kind the size of its first measured row.
    std::vector<int> mRowKinds;
    bool mKindsDirty = true;
    QHash<QString, int> mKinds;
    std::vector<std::optional<QSizeF>> mTypical;
    std::optional<QSizeF> mFirstTypical;
    ItemPlacement::Result mPlaced;
    bool mPlacementDirty = true;
    QSizeF mVisible{0, 0};
    QHash<int, Renderer> mActive;
    QHash<QString, QList<Renderer>> mPool;
    bool mRefreshing = false;
    bool mSelectable = true;
    int mSelectedRow = -1;
    bool mSnapToPages = false;
    bool mAtEnd = false;
    std::optional<QPoint> mPendingPage;
    std::optional<int> mPendingRow;
};

} // namespace platform
