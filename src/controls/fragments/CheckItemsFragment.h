#pragma once

#include "models/CheckDetails.h"
#include "models/CheckRow.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Image;
}

namespace app {

class CheckItemsRenderer;

// The check's receipt: a row per product and present, the sum before discount, the
// discount, the courier's delivery and the total, on a paper-like background. Rows are
// pooled: a commit reuses them, adds only the missing ones and hides what it does not use.
class CheckItemsFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    // The most summary rows a check has.
    static constexpr int SUMMARY_ROWS = 4;
    static constexpr qreal MARGIN = 8;

    explicit CheckItemsFragment(qreal width);

    void setData(const CheckDetails& check);
    void commitData();

    // The receipt's rows for a check and a delivery kind (DeliveryType).
    static QList<CheckRow> rowsFor(const CheckDetails& check, int deliveryKind);

    const QList<CheckItemsRenderer*>& pool() const { return mPool; }
    // The rows in use, in order.
    QList<CheckItemsRenderer*> shownRows() const;

protected:
    void draw() override;

private:
    // Fits the background and the panel's height to the rows.
    void updateChildrenLayout();

    std::optional<CheckDetails> mCheck;
    platform::Image* mBackground;
    platform::Image* mBottom;
    QList<CheckItemsRenderer*> mPool;
};

} // namespace app
