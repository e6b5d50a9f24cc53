#pragma once

#include "controls/components/BaseTimeSpinner.h"

namespace app {

// The wheels of a courier delivery time: a time is a working one when some point of the
// account is open then and it is not already past.
class CourierTimeSpinner : public BaseTimeSpinner
{
    Q_OBJECT
public:
    explicit CourierTimeSpinner(qreal width) : BaseTimeSpinner(width) {}

protected:
    bool hasWorkTable() const override;
    bool isWorkingTime(const QDateTime& time) const override;
};

} // namespace app
