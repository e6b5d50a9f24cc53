/*
 * Keeps a date-time and three wheels in step in both directions: commitData() writes the time into
 * the wheels, and wheelTurned() reads it back through composed(). The subclass supplies
 * hasWorkTable() and isWorkingTime(), which decide whether the wheels can be used and which hour
 * and minute rows are greyed. An hour row is tested on the chosen day and a minute row on the
 * chosen day and hour, so a turn affects the wheels to its right. A time that arrives before the
 * wheels exist is kept and shown once initialize() has built them.
 */
#include "controls/components/BaseTimeSpinner.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/TimeSpinnerRenderer.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/SpinnerList.h"
#include "theme/AppTheme.h"

namespace app {

namespace {

// Row index and value are equal, which lets selectedIndex() stand for the hour or minute. The
// texts have two digits: 7 becomes "07", which toInt() reads back as decimal 7 in the enabled
// functions.
QVariantList numbers(int count)
{
    QVariantList rows;
    for (int value = 0; value < count; ++value)
        rows.append(QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')));
    return rows;
}

} // namespace

BaseTimeSpinner::BaseTimeSpinner(qreal width) : mWidth(width), mLocale(common::LocaleManager::localeForDate())
{
}

void BaseTimeSpinner::initialize()
{
    // The hour and minute wheels read as one: the gap is the day wheel's alone.
    setLayout(common::HorizontalLayoutBuilder().setGap(0).setFirstGap(WHEEL_GAP).build());
    // The gap comes off first so that the parts add up to the full width: 328 leaves 320, split
    // into 160, 80 and 80.
    const qreal wheels = mWidth - WHEEL_GAP;
    mDays = makeWheel(wheels / 2, Wheel::Day);
    mHours = makeWheel(wheels / 4, Wheel::Hour);
    mMinutes = makeWheel(wheels / 4, Wheel::Minute);
    _isBuilt = true;
    commitData();
}

platform::SpinnerList* BaseTimeSpinner::makeWheel(qreal width, Wheel wheel)
{
    auto* list = new platform::SpinnerList;
    list->setSize(width, AppTheme::HEIGHT_SPINNER_CELL * VISIBLE_ROWS);
    list->setItemRendererFactory([] { return new TimeSpinnerRenderer; });
    if (wheel == Wheel::Hour)
        list->setItemEnabledFunction([this](const QVariant& row, int) {
            return isWorkingTime(QDateTime(selectedDay(), QTime(row.toString().toInt(), 0)));
        });
    else if (wheel == Wheel::Minute)
        list->setItemEnabledFunction([this](const QVariant& row, int) {
            return isWorkingTime(
                QDateTime(selectedDay(), QTime(mHours->selectedIndex(), row.toString().toInt())));
        });
    list->addEventListener(platform::Event::CHANGE, this,
                           [this, wheel](platform::Event&) { wheelTurned(wheel); });
    addChild(list);
    return list;
}

void BaseTimeSpinner::setData(const QDateTime& time)
{
    mSelectedDay = time;
    commitData();
}

// Can be called before the build: wheels not made yet are skipped.
void BaseTimeSpinner::setWheelsEnabled(bool enabled)
{
    for (platform::SpinnerList* wheel : {mDays, mHours, mMinutes})
        if (wheel)
            wheel->setEnabled(enabled);
}

void BaseTimeSpinner::commitData()
{
    if (!_isBuilt || !mSelectedDay.isValid())
        return;
    const bool known = hasWorkTable();
    setWheelsEnabled(known);
    if (!known)
        return;
    const QDate today = App::currentTime().date();
    // Made anew on each commit because the rows start at the current date; the hour and minute
    // rows stay the same and are filled once.
    QVariantList days;
    for (int day = 0; day < Place::maxOrderDays; ++day)
        days.append(dayText(today.addDays(day)));
    mDays->setDataProvider(std::make_shared<platform::ListCollection>(days));
    if (!mHours->dataProvider()) {
        mHours->setDataProvider(std::make_shared<platform::ListCollection>(numbers(24)));
        mMinutes->setDataProvider(std::make_shared<platform::ListCollection>(numbers(60)));
    }
    // Calendar days, so that a day of 23 or 25 hours counts as one.
    const qint64 dayIndex = std::clamp<qint64>(today.daysTo(mSelectedDay.date()), 0, Place::maxOrderDays - 1);
    // A day already past gives a negative count, which the clamp turns into row 0, today.
    mDays->setSelectedIndex(int(dayIndex));
    mHours->setSelectedIndex(mSelectedDay.time().hour());
    mMinutes->setSelectedIndex(mSelectedDay.time().minute());
    // Read back from the wheels, so that selectedDate() reflects a clamped day and the dropped
    // seconds: 10:15:42 becomes 10:15:00.
    mSelectedDay = composed();
    mHours->refreshItemsEnabled();
    mMinutes->refreshItemsEnabled();
}

void BaseTimeSpinner::wheelTurned(Wheel wheel)
{
    // Composed before the refreshes and the event, so that a listener asking selectedDate() gets
    // the new time.
    mSelectedDay = composed();
    if (wheel == Wheel::Day)
        mHours->refreshItemsEnabled();
    if (wheel != Wheel::Minute)
        mMinutes->refreshItemsEnabled();
    dispatchEventWith(platform::Event::CHANGE, false, mSelectedDay);
}

// A negative index counts as row 0, today; composed() treats the hour and minute wheels likewise.
QDate BaseTimeSpinner::selectedDay() const
{
    return App::currentTime().date().addDays(std::max(0, mDays->selectedIndex()));
}

QDateTime BaseTimeSpinner::composed() const
{
    return QDateTime(selectedDay(),
                     QTime(std::max(0, mHours->selectedIndex()), std::max(0, mMinutes->selectedIndex())));
}

QString BaseTimeSpinner::dayText(const QDate& day) const
{
    return mLocale.dayName(day.dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ") +
           QString::number(day.day()) + QLatin1Char(' ') +
           mLocale.monthName(day.month(), QLocale::ShortFormat);
}

} // namespace app
