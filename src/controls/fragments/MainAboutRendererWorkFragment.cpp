/*
 * Turns a week of day entries into table rows or a single banner, and keeps an open or closed
 * status up to date. Data runs from setData() through commitData() to fill(), which groups the
 * days, updates the labels, derives the spans and starts checkStatus(). That method compares the
 * spans with the current time and schedules its own next run, so one pending call in mCheck keeps
 * the status live. draw() only measures and places what fill() left visible.
 */
#include "controls/fragments/MainAboutRendererWorkFragment.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/place/WorkWeek.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Restyle.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <QJsonObject>

#include <algorithm>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

// Weekday numbers (0 Sunday) in the table's order.
constexpr int MONDAY_FIRST[] = {1, 2, 3, 4, 5, 6, 0};
// Positions in the colour list of ColorName::worktime, passed to showBanner().
constexpr int OPEN_COLOR = 0;
constexpr int CLOSED_COLOR = 1;

// Both "00:00" to "23:59" and "00:00" to "00:00" count as a whole day. The working flag is not
// looked at here, but a closed group holds CLOSED in both fields and so cannot match.
bool isAllDay(const MainAboutRendererWorkFragment::Group& group)
{
    using Fragment = MainAboutRendererWorkFragment;
    return group.from == Fragment::DAY_START &&
           (group.to == Fragment::DAY_END || group.to == Fragment::DAY_START);
}

QString hoursOf(const MainAboutRendererWorkFragment::Group& group)
{
    using Fragment = MainAboutRendererWorkFragment;
    if (!group.isWorking)
        return LocaleManager::getTranslate(QStringLiteral("WORK_TIME_TABLE_TEXT_NOT_WORKING"));
    if (isAllDay(group))
        return LocaleManager::getTranslate(QStringLiteral("WORK_TIME_TABLE_TEXT_WORKING"));
    // "23:59" stands for the end of the day.
    return group.from + QStringLiteral("  -  ") +
           (group.to == Fragment::DAY_END ? Fragment::DAY_START : group.to);
}

} // namespace

QStringList MainAboutRendererWorkFragment::dayNames()
{
    const QStringList names =
        LocaleManager::getTranslate(QStringLiteral("fragment_main_about_renderer_work_day_name")).split(u',');
    // groupsOf() indexes this list with weekdays 0 to 6, so a shorter translation would be read
    // past its end. Splitting an empty text gives one entry and thus also ends in the fixed list.
    if (names.size() >= WorkWeek::DAYS)
        return names;
    return {QStringLiteral("Вс"), QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
            QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб")};
}

// Walks the days from Monday and opens a new group when the hours change. With Monday to Friday
// 10:00 to 22:00 and the weekend 11:00 to 20:00, the rows are "Пн-Пт" and "Сб,Вс".
QList<MainAboutRendererWorkFragment::Group> MainAboutRendererWorkFragment::groupsOf(const QJsonArray& week)
{
    const QStringList names = dayNames();
    QList<Group> groups;
    QString firstName;
    QString lastName;
    int days = 0;
    // Names the last group once its length is known: one day gives its name alone, two are joined
    // by a comma, three or more by a dash. Does nothing before the first group exists.
    const auto close = [&] {
        if (groups.isEmpty())
            return;
        Group& group = groups.last();
        group.name = days == 1 ? firstName : firstName + (days == 2 ? u',' : u'-') + lastName;
    };
    // Only neighbours in this order can merge: Sunday never joins Monday, and equal hours on
    // Monday and Wednesday stay two rows if Tuesday differs.
    for (const int weekday : MONDAY_FIRST) {
        const QJsonObject entry = week.at(weekday).toObject();
        const bool working = Loose::isTruthy(entry[QStringLiteral("isWorking")]);
        // Closed days all read alike, whatever their hours.
        const QString from = working ? Loose::toText(entry[QStringLiteral("from")]) : CLOSED;
        const QString to = working ? Loose::toText(entry[QStringLiteral("to")]) : CLOSED;
        const QString name = names.at(weekday);
        if (!groups.isEmpty() && groups.last().from == from && groups.last().to == to) {
            lastName = name;
            ++days;
            continue;
        }
        close();
        groups.append({QString(), from, to, working});
        firstName = lastName = name;
        days = 1;
    }
    // The loop names a group only when the next one starts, so the last is named here.
    close();
    return groups;
}

MainAboutRendererWorkFragment::MainAboutRendererWorkFragment() = default;

void MainAboutRendererWorkFragment::initialize()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    addChild(mTitle);
    mStatusLabel = new platform::Label;
    mStatusLabel->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRIMARY);
    addChild(mStatusLabel);
    mBanner = Assets::rendererMainAboutWorktime();
    // A light wash of the colour, so that the text in that colour reads on it.
    mBanner->setAlpha(BANNER_ALPHA);
    addChild(mBanner);
    mBannerLabel = new platform::Label;
    mBannerLabel->setWordWrap(true);
    addChild(mBannerLabel);
    // The banner stays hidden until fill() finds a week that calls for it.
    setShown(mBanner, false);
    setShown(mBannerLabel, false);
    commitData();
}

void MainAboutRendererWorkFragment::setData(const QJsonArray& week)
{
    mWeek = week;
    mHasData = true;
    // Forgetting the status makes the next checkStatus() write its label again, even if the result
    // is the same as before.
    mStatus = Status::None;
    commitData();
}

void MainAboutRendererWorkFragment::commitData()
{
    // Labels and data may arrive in either order; whichever comes second triggers the fill.
    if (!mTitle || !mHasData)
        return;
    fill();
}

void MainAboutRendererWorkFragment::fill()
{
    if (mWeek.size() < WorkWeek::DAYS) {
        setShown(this, false);
        // Without spans checkStatus() returns early and schedules nothing, so the checks stay
        // stopped until a full week is set.
        mSpans.clear();
        mCheck.cancel();
        return;
    }
    // Every fill starts from the table with its status.
    setShown(this, true);
    setShown(mBanner, false);
    setShown(mBannerLabel, false);
    setShown(mTitle, true);
    setShown(mStatusLabel, true);
    mTitle->setText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_ABOUT_WORK_TITLE")));

    const QList<Group> groups = groupsOf(mWeek);
    // A single group means that all seven days agree. Equal but ordinary hours, such as 10:00 to
    // 22:00 daily, still go to the table as one row, "Пн-Вс".
    if (groups.size() == 1 && groups.first().isWorking && isAllDay(groups.first())) {
        showBanner(QStringLiteral("FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_OPEN"),
                   AppTheme::STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED, OPEN_COLOR);
        // Removes the rows an earlier week may have left.
        fillRows({});
    } else if (groups.size() == 1 && !groups.first().isWorking) {
        showBanner(QStringLiteral("FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_CLOSED"),
                   AppTheme::STYLE_LABEL_LARGE_MIDDLE_CENTER_CLOSED, CLOSED_COLOR);
        fillRows({});
    } else {
        fillRows(groups);
    }
    // Must precede checkStatus(), which reads the spans. They are derived in the banner cases too,
    // so status() stays current there.
    mSpans = WorkWeek::tableOf(mWeek);
    invalidate(Invalidation::Layout);
    checkStatus();
}

void MainAboutRendererWorkFragment::showBanner(const QString& textKey, const QString& style, int colorIndex)
{
    setShown(mTitle, false);
    setShown(mStatusLabel, false);
    platform::restyle(mBannerLabel, style);
    mBannerLabel->setText(LocaleManager::getTranslate(textKey));
    mBanner->setColor(AppTheme::listColor(ColorName::worktime, colorIndex));
    setShown(mBanner, true);
    setShown(mBannerLabel, true);
}

void MainAboutRendererWorkFragment::fillRows(const QList<Group>& groups)
{
    // Rows are kept from fill to fill; only the count changes.
    while (mRows.size() > groups.size()) {
        const auto [day, hours] = mRows.takeLast();
        day->dispose();
        hours->dispose();
    }
    while (mRows.size() < groups.size()) {
        auto* day = new platform::Label;
        auto* hours = new platform::Label;
        addChild(day);
        addChild(hours);
        mRows.append(std::pair(day, hours));
    }
    for (int row = 0; row < groups.size(); ++row) {
        const Group& group = groups.at(row);
        const QString style =
            group.isWorking ? AppTheme::STYLE_LABEL_REGULAR : AppTheme::STYLE_LABEL_REGULAR_GRAY;
        auto [day, hours] = mRows.at(row);
        // Styles are set on each fill because a kept row may have shown a closed day before and an
        // open one now.
        platform::restyle(day, style);
        platform::restyle(hours, style);
        day->setText(group.name);
        hours->setText(hoursOf(group));
    }
}

bool MainAboutRendererWorkFragment::showsBanner() const
{
    return mBanner && mBanner->isVisible();
}

// Run by fill() and then by its own timer. The early return schedules no further check.
void MainAboutRendererWorkFragment::checkStatus()
{
    if (!mTitle || !mHasData || mSpans.size() != WorkWeek::DAYS)
        return;
    const QDateTime now = App::currentTime().toLocalTime();
    // Seconds since midnight, cut to the whole minute: 13:45:30 gives 13 * 3600 + 45 * 60 = 49500.
    const double seconds = now.time().hour() * 3600 + now.time().minute() * 60;
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // others, matching the Sunday-first data.
    const int weekday = now.date().dayOfWeek() % WorkWeek::DAYS;
    const Status status = WorkWeek::isOpen(mSpans, weekday, seconds) ? Status::Open : Status::Closed;
    // The text and the layout are touched only when the status changes, not on every check.
    if (status != mStatus) {
        mStatus = status;
        mStatusLabel->setText(LocaleManager::getTranslate(
            status == Status::Open ? QStringLiteral("WORK_TIME_TABLE_TITLE_OPENED")
                                   : QStringLiteral("WORK_TIME_TABLE_TITLE_CLOSED")));
        invalidate(Invalidation::Layout);
    }
    // A call from fill() can find a check still pending; cancelling it first keeps a single chain
    // of checks.
    mCheck.cancel();
    mCheck = platform::DelayedCall::after(this, CHECK_SECONDS, [this] { checkStatus(); });
}

// Sets both flags together, so that a hidden part is also left out of its parent's layout.
void MainAboutRendererWorkFragment::setShown(platform::DisplayObject* part, bool shown)
{
    part->setVisible(shown);
    part->setIncludeInLayout(shown);
}

void MainAboutRendererWorkFragment::draw()
{
    if (!mTitle)
        return;
    const qreal width = this->width();
    qreal bottom = 0;
    if (mBanner->isVisible()) {
        // The label wraps, so its width must be set before validate() can give the height the
        // banner is built around. A text 20 high gives a banner of 20 + 2 * 16 = 52.
        mBannerLabel->setWidth(std::max<qreal>(0, width - 2 * BANNER_PADDING));
        mBannerLabel->validate();
        mBanner->setPos(0, 0);
        mBanner->setSize(width, mBannerLabel->height() + 2 * BANNER_PADDING);
        mBannerLabel->setPos(BANNER_PADDING, BANNER_PADDING);
        saveMeasurements(width, mBanner->height());
        return;
    }
    mTitle->validate();
    mStatusLabel->validate();
    mTitle->setPos(0, 0);
    // Without a title the status takes the start of the line.
    mStatusLabel->setPos(mTitle->text().isEmpty() ? 0 : mTitle->width() + TITLE_GAP,
                         (std::max(mTitle->height(), mStatusLabel->height()) - mStatusLabel->height()) / 2);
    bottom = std::max(mTitle->height(), mStatusLabel->height()) + TITLE_GAP;
    qreal dayColumn = 0;
    // A first pass finds the widest day name, so that all hours start in one column. Names 30 and
    // 46 wide put the hours at 46 + 24 = 70.
    for (const auto& [day, hours] : std::as_const(mRows)) {
        day->validate();
        hours->validate();
        dayColumn = std::max(dayColumn, day->width());
    }
    for (const auto& [day, hours] : std::as_const(mRows)) {
        day->setPos(0, bottom);
        hours->setPos(dayColumn + COLUMN_GAP, bottom);
        bottom += std::max(day->height(), hours->height()) + ROW_GAP;
    }
    saveMeasurements(width, bottom);
}

void MainAboutRendererWorkFragment::dispose()
{
    // Cancelled before the base class disposes of the control, so that no check is left pending
    // for it.
    mCheck.cancel();
    Control::dispose();
}

} // namespace app
