#pragma once

#include "models/CheckDetails.h"
#include "models/CheckRow.h"
#include "platform/toolkit/LayoutGroup.h"

#include <QPointer>

namespace platform {
class Image;
class Scroller;
class TiledImage;
} // namespace platform

namespace app {

class CheckItemsRenderer;

// The check's receipt: a row per product and present, the sum before discount, the
// discount, the courier's delivery and the total, on a paper-like background. Rows are
// pooled: a commit reuses them, adds only the missing ones and hides what it does not use.
// A row gets its content when it comes within half a view of what its scroller (or else the
// stage) shows; until then it takes the height it is expected to have.
class CheckItemsFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    // The most summary rows a check has.
    static constexpr int SUMMARY_ROWS = 4;
    static constexpr qreal MARGIN = 8;
    // An option line's height before one was laid out.
    static constexpr qreal OPTION_HEIGHT_GUESS = 20;

    explicit CheckItemsFragment(qreal width);

    void setData(const CheckDetails& check);
    void commitData();

    // The receipt's rows for a check and a delivery kind (DeliveryType).
    static QList<CheckRow> rowsFor(const CheckDetails& check, int deliveryKind);

    const QList<CheckItemsRenderer*>& pool() const { return mPool; }
    // The rows in use, in order.
    QList<CheckItemsRenderer*> shownRows() const;

protected:
    void addedToStage() override;
    void draw() override;

private:
    // Fits the background and the panel's height to the rows.
    void updateChildrenLayout();
    // In the receipt's points, with the margin ahead.
    QRectF areaInView() const;
    bool hasEmptyRowInView() const;

    std::optional<CheckDetails> mCheck;
    platform::Image* mBackground;
    platform::TiledImage* mBottom;
    QList<CheckItemsRenderer*> mPool;
    QPointer<platform::Scroller> mScroller;
    // What an option line takes, from the last one laid out.
    qreal mOptionHeight = OPTION_HEIGHT_GUESS;
};

} // namespace app
