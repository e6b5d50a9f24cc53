#pragma once

#include "controls/fragments/OrderPanelFragment.h"

#include <QDateTime>

#include <optional>

namespace platform {
class Check;
class ToggleGroup;
} // namespace platform

namespace app {

class CourierTimeSpinner;

// The courier delivery time: as soon as possible (option 0, selected at first) or at a chosen
// time (option 1), which unfolds the wheels in 0.3 s; option 0 folds them away until they
// take no room. The panel's time is the start time until the guest turns a wheel, then what
// the wheels show. The panel stays hidden unless the account lets the guest choose a time.
class OrderCourierTimeFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    static constexpr int ASAP = 0;
    static constexpr int SET_TIME = 1;
    static constexpr double FOLD_SECONDS = 0.3;

    OrderCourierTimeFragment();

    void commitData() override;
    // The panel's and the wheels' time: the given one, or a minute from now (seconds kept).
    void setStartTime(const std::optional<QDateTime>& time = std::nullopt);
    // The panel's time while it is a working time of the account, else none.
    std::optional<QDateTime> selectedTime() const;
    int selectedTimeType() const;
    // Fills the wheels again from their time, and so greys the rows anew.
    void reset();

    platform::ToggleGroup* options() const { return mOptions; }
    platform::Check* optionCheck(int index) const;
    CourierTimeSpinner* spinner() const { return mSpinner; }

protected:
    void build() override;

private:
    void applyOption();

    platform::ToggleGroup* mOptions = nullptr;
    platform::Check* mAsap = nullptr;
    platform::Check* mSetTime = nullptr;
    CourierTimeSpinner* mSpinner = nullptr;
    QDateTime _selectedTime;
};

} // namespace app
