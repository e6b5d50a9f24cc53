#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QDateTime>
#include <QLocale>

namespace platform {
class SpinnerList;
}

namespace app {

// Three wheels side by side, for a time within the next days: the day (today and the next,
// named in the locale current when the spinner is made), the hour and the minute. Rows at
// which the subclass's working-time test fails are greyed but can still be turned to. The
// spinner stands for the time its wheels compose (seconds 0); each turn by the guest sends
// CHANGE with that time. A time given by setData() puts the wheels on its day (a later day on
// the last one), hour and minute without telling anyone.
class BaseTimeSpinner : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal WHEEL_GAP = 8;
    static constexpr int VISIBLE_ROWS = 3;

    void setData(const QDateTime& time);
    // The time the wheels stand for (the time given, until they are filled).
    const QDateTime& selectedDate() const { return mSelectedDay; }
    // Fills the wheels for the time they stand for; nothing before the build or a time.
    void commitData();
    void setWheelsEnabled(bool enabled);

    platform::SpinnerList* dayList() const { return mDays; }
    platform::SpinnerList* hourList() const { return mHours; }
    platform::SpinnerList* minuteList() const { return mMinutes; }

protected:
    // The wheels share the width: the day wheel takes half, the hour and minute a quarter each.
    explicit BaseTimeSpinner(qreal width);

    void initialize() override;
    // Whether there are hours to test against; without, the wheels stay as they are, disabled.
    virtual bool hasWorkTable() const = 0;
    virtual bool isWorkingTime(const QDateTime& time) const = 0;

private:
    enum class Wheel
    {
        Day,
        Hour,
        Minute
    };

    platform::SpinnerList* makeWheel(qreal width, Wheel wheel);
    void wheelTurned(Wheel wheel);
    QDateTime composed() const;
    QDate selectedDay() const;
    QString dayText(const QDate& day) const;

    qreal mWidth;
    QLocale mLocale;
    QDateTime mSelectedDay;
    platform::SpinnerList* mDays = nullptr;
    platform::SpinnerList* mHours = nullptr;
    platform::SpinnerList* mMinutes = nullptr;
    bool _isBuilt = false;
};

} // namespace app
