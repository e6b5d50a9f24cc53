#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
}

namespace app {

class DeliveryPointDetails;

// A row of the pick-up point list: the point's details (DeliveryPointDetails) over a background
// that fades to the primary colour while the row is selected, a thin line along its bottom.
// Its item is a point record with its "distance"; a tap selects the row.
class DeliveryPointRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT_WITH_COMMENT = 96;
    static constexpr qreal HEIGHT_WITHOUT_COMMENT = 72;
    static constexpr qreal SELECTED_ALPHA = 0.1;
    static constexpr double FADE_SECONDS = 0.3;

    void setSelected(bool selected) override;

    DeliveryPointDetails* details() const { return mDetails; }
    platform::Image* selectionBackground() const { return mSelection; }

protected:
    void initialize() override;
    void commitData() override;

private:
    DeliveryPointDetails* mDetails = nullptr;
    platform::Image* mSelection = nullptr;
};

} // namespace app
