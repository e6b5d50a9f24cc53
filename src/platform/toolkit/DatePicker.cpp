/*
 * Keeps one date, mDate, and mirrors it in three wheels. setRange(), setDate() and wheelTurned()
 * all bring the date into the range and then call showDate(), which replaces a wheel's rows only
 * when they differ from those shown. Until initialize() has made the wheels, date and range are
 * merely stored. Wheel indexes count from 0: days and months are one less than their number, years
 * are offsets from mShownFirstYear.
 */
#include "platform/toolkit/DatePicker.h"

#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"

#include <algorithm>

namespace platform {

DatePicker::DatePicker(qreal width, qreal rowHeight, const QLocale& locale)
    : mWidth(width), mRowHeight(rowHeight), mLocale(locale)
{
}

void DatePicker::initialize()
{
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setGap(WHEEL_GAP);
    setLayout(layout);
    // The month's name needs the room; the day the least.
    const qreal wheels = mWidth - 2 * WHEEL_GAP;
    // A width of 316 less two gaps of 8 leaves 300, shared out as 75, 135 and 90.
    mDays = makeWheel(wheels * 0.25);
    mMonths = makeWheel(wheels * 0.45);
    mYears = makeWheel(wheels * 0.3);
    QVariantList months;
    for (int month = 1; month <= 12; ++month)
        months.append(mLocale.standaloneMonthName(month, QLocale::LongFormat));
    mMonths->setDataProvider(std::make_shared<ListCollection>(months));
    showDate();
}

SpinnerList* DatePicker::makeWheel(qreal width)
{
    auto* wheel = new SpinnerList;
    wheel->setSize(width, mRowHeight * VISIBLE_ROWS);
    if (mRowFactory)
        wheel->setItemRendererFactory(mRowFactory);
    wheel->addEventListener(Event::CHANGE, this, [this](Event&) { wheelTurned(); });
    addChild(wheel);
    return wheel;
}

void DatePicker::setRange(const QDate& earliest, const QDate& latest)
{
    mEarliest = earliest;
    // A latest date before the earliest is raised to it, because std::clamp needs bounds in order.
    mLatest = std::max(earliest, latest);
    // The current date may lie outside the new range, and the year rows may have changed.
    setDate(mDate);
}

void DatePicker::setDate(const QDate& date)
{
    mDate = bounded(date);
    showDate();
}

QDate DatePicker::bounded(const QDate& date) const
{
    // An invalid date becomes the earliest one, which is 1 January 1900 unless a range was set.
    return std::clamp(date.isValid() ? date : mEarliest, mEarliest, mLatest);
}

void DatePicker::wheelTurned()
{
    const int year = mShownFirstYear + mYears->selectedIndex();
    const int month = mMonths->selectedIndex() + 1;
    // Cut to the month's length before the date is built: 31 April would be an invalid QDate,
    // which bounded() would turn into the earliest date. So 31 March turned to April gives 30
    // April.
    const int day = std::min(mDays->selectedIndex() + 1, QDate(year, month, 1).daysInMonth());
    mDate = bounded(QDate(year, month, day));
    // The wheels are corrected before CHANGE goes out, so listeners find them in step with the
    // date.
    showDate();
    dispatchEventWith(Event::CHANGE);
}

void DatePicker::showDate()
{
    // The wheels do not exist yet; initialize() calls this again once they do.
    if (!mDays)
        return;
    const int days = mDate.daysInMonth();
    if (days != mShownDays) {
        QVariantList rows;
        for (int day = 1; day <= days; ++day)
            rows.append(QString::number(day));
        mDays->setDataProvider(std::make_shared<ListCollection>(rows));
        mShownDays = days;
    }
    if (mEarliest.year() != mShownFirstYear || mLatest.year() != mShownLastYear) {
        QVariantList rows;
        for (int year = mEarliest.year(); year <= mLatest.year(); ++year)
            rows.append(QString::number(year));
        mYears->setDataProvider(std::make_shared<ListCollection>(rows));
        mShownFirstYear = mEarliest.year();
        mShownLastYear = mLatest.year();
    }
    // A wheel that shows its part of the date already is left alone: the guest may be turning it.
    const auto turn = [](SpinnerList* wheel, int index) {
        if (wheel->selectedIndex() != index)
            wheel->setSelectedIndex(index);
    };
    turn(mDays, mDate.day() - 1);
    turn(mMonths, mDate.month() - 1);
    turn(mYears, mDate.year() - mShownFirstYear);
}

} // namespace platform
