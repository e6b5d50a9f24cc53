#pragma once

#include "controls/popups/DialogPopup.h"

#include <QDateTime>

namespace platform {
class ButtonGroup;
class Event;
} // namespace platform

namespace app {

class TimeSpinner;

// The choice of the pick-up date and time: the wheels over Cancel and OK, modal. The wheels
// start a minute after the time given (or after now plus the lead time, when the time given is
// earlier). OK takes the time the wheels show when the chosen point works then and it is not
// earlier than now plus the lead time, and reports {operation "APPLY", screen "datePopup",
// item: that time}; any other time is refused with a toast and the pop-up stays. Every close
// reports "DESTROY".
class DatePopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;

    explicit DatePopup(const QDateTime& start);

    // Whether the chosen point works at that time.
    static bool isWorkingTime(const QDateTime& time);

    TimeSpinner* spinner() const { return mSpinner; }
    platform::ButtonGroup* buttons() const { return mButtons; }

protected:
    void initialize() override;
    QVariantMap reportFields() const override;

private:
    // What OK takes: a working time, not before now plus the lead time.
    static bool accepts(const QDateTime& time);
    void buttonTriggered(platform::Event& event);

    QDateTime mStart;
    QDateTime mChosen;
    TimeSpinner* mSpinner = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app
