#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QJsonObject>

namespace app {

class DeliveryPointDetails;

// The card over the pick-up point map that describes the selected point: its details
// (DeliveryPointDetails) on a white card with the common shadow. It takes no touches.
class DeliveryPointFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 104;

    DeliveryPointFragment();

    // A point record with its "distance"; an empty one shows a blank card.
    void setPoint(const QJsonObject& point);
    DeliveryPointDetails* details() const { return mDetails; }

protected:
    void initialize() override;

private:
    QJsonObject mPoint;
    DeliveryPointDetails* mDetails = nullptr;
};

} // namespace app
