#pragma once

#include "platform/toolkit/List.h"

namespace platform {

// A wheel of rows of one size that always comes to rest with one row in its middle: that row
// is selected. A guest who turns the wheel (or taps a row) changes the selection and CHANGE
// tells it; setSelectedIndex turns the wheel to a row at once and tells nothing. A row for
// which the enabled test fails keeps its place and can still be turned to, shown greyed
// (ListItemRenderer::setItemEnabled). A disabled wheel does not turn. Vertical unless made
// horizontal; the selection overlay lies over the middle row.
class SpinnerList : public List
{
    Q_OBJECT
public:
    // The name its rows get unless a custom one is given.
    static const QString DEFAULT_CHILD_STYLE_NAME_ITEM_RENDERER;
    static StyleProviderSlot& globalStyleProvider();

    explicit SpinnerList(Qt::Orientation direction = Qt::Vertical);

    Qt::Orientation direction() const { return mDirection; }
    void setDirection(Qt::Orientation direction);

    int selectedIndex() const { return selectedRow(); }
    void setSelectedIndex(int index);

    void setItemEnabledFunction(std::function<bool(const QVariant& item, int index)> function);
    // Asks the enabled test again for every row.
    void refreshItemsEnabled();
    bool isItemEnabled(int index) const;

    DisplayObject* selectionOverlaySkin() const { return mOverlay; }
    void setSelectionOverlaySkin(DisplayObject* skin);

    DisplayObject* hitTest(const QPointF& point) override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    QSizeF layoutViewPort(qreal visibleWidth, qreal visibleHeight) override;
    QPointF glideTarget(const QPointF& natural, const QPointF& velocity) const override;
    void prepareRenderer(ListItemRenderer* renderer, int row) override;
    void selectedRowChanged() override;
    void draw() override;

private:
    qreal rowLength() const;
    qreal position() const;
    void turnTo(int index, double seconds);
    void scrollToIndex(int index, double seconds);
    void scrollCompleted();

    Qt::Orientation mDirection;
    std::function<bool(const QVariant&, int)> mEnabled;
    QPointer<DisplayObject> mOverlay;
    bool mTurning = false;
    int mPendingIndex = -1;
};

} // namespace platform
