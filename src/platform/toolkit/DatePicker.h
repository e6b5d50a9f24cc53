#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QDate>
#include <QLocale>

#include <functional>

namespace platform {

class SpinnerList;

// Three wheels for a date: the day of the month, the month by its name in the locale and the
// year. The date stays within the earliest and the latest date: the years are theirs, a turn
// past either end comes back to it, and the day wheel holds the days of the month shown (a
// 31st turned to a shorter month becomes its last day). A guest's turn sends CHANGE; setDate
// turns the wheels without telling anyone.
class DatePicker : public LayoutGroup
{
    Q_OBJECT
public:
    static constexpr int VISIBLE_ROWS = 3;
    static constexpr qreal WHEEL_GAP = 8;

    DatePicker(qreal width, qreal rowHeight, const QLocale& locale = QLocale());

    void setRange(const QDate& earliest, const QDate& latest);
    const QDate& earliest() const { return mEarliest; }
    const QDate& latest() const { return mLatest; }
    // Taken into the range.
    void setDate(const QDate& date);
    const QDate& date() const { return mDate; }

    // The rows of the three wheels; before the picker is built.
    void setItemRendererFactory(std::function<DisplayObject*()> factory) { mRowFactory = std::move(factory); }

    SpinnerList* dayList() const { return mDays; }
    SpinnerList* monthList() const { return mMonths; }
    SpinnerList* yearList() const { return mYears; }

protected:
    void initialize() override;

private:
    SpinnerList* makeWheel(qreal width);
    QDate bounded(const QDate& date) const;
    void wheelTurned();
    // Puts the wheels' rows and selections on the date.
    void showDate();

    std::function<DisplayObject*()> mRowFactory;
    qreal mWidth;
    qreal mRowHeight;
    QLocale mLocale;
    QDate mEarliest{1900, 1, 1};
    QDate mLatest{2100, 12, 31};
    QDate mDate{1970, 1, 1};
    SpinnerList* mDays = nullptr;
    SpinnerList* mMonths = nullptr;
    SpinnerList* mYears = nullptr;
    int mShownDays = 0;
    int mShownFirstYear = 0;
    int mShownLastYear = 0;
};

} // namespace platform
