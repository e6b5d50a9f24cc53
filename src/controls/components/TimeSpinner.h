#pragma once

#include "controls/components/BaseTimeSpinner.h"

namespace app {

// The wheels of a pick-up time: a time is a working one when the chosen point is open then,
// whether or not it has passed (the date pop-up refuses a passed time on OK).
class TimeSpinner : public BaseTimeSpinner
{
    Q_OBJECT
public:
    explicit TimeSpinner(qreal width) : BaseTimeSpinner(width) {}

protected:
    bool hasWorkTable() const override;
    bool isWorkingTime(const QDateTime& time) const override;
};

} // namespace app
