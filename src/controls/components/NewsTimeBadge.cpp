/*
 * Turns an item's start and end into a phase, a title and a countdown, and refreshes them once a
 * second. setItem stores the item and calls updateTime, which gets the face for the current time
 * from faceOf, fills the labels and books the next look; draw then sizes the badge from the texts.
 * faceOf and timeText keep no state and work on the values passed in.
 */
#include "controls/components/NewsTimeBadge.h"

#include "common/utils/DateTime.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Patterns.h"

#include <algorithm>
#include <cmath>

namespace app {

using common::DateTime;
using common::LocaleManager;

namespace {

constexpr qreal MARGIN_X = 12;
constexpr qreal MARGIN_Y = 4;
constexpr qreal GAP = 8;
constexpr qreal CLOCK_SIDE = 24;
constexpr double DAY_SECONDS = 86400;

// A moment of the item, or none for an empty text, the zero date or a text that is no full
// timestamp.
std::optional<QDateTime> momentOf(const QString& text)
{
    if (DateTime::isZeroDate(text))
        return std::nullopt;
    const QDateTime moment = DateTime::getDateFromUTCTimeStamp(text);
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000;
}

} // namespace

// The start is checked first, so an item that has not begun counts down to its start even when its
// end is missing or past. An item with an end alone counts as running until then.
std::optional<NewsTimeBadge::Face> NewsTimeBadge::faceOf(const NewsObject& item, const QDateTime& now)
{
    const std::optional<QDateTime> start = momentOf(item.dateStart);
    const std::optional<QDateTime> end = momentOf(item.dateEnd);
    if (start && now < *start)
        return Face{BEFORE_START,
                    LocaleManager::getTranslate(QStringLiteral("RENDERER_NEWS_TITLE_TIME_BEFORE")),
                    timeText(secondsBetween(now, *start), true)};
    if (!end)
        return std::nullopt;
    if (now < *end) {
        // Exactly 21600 seconds left is already ENDING; 21601 is still RUNNING.
        const double left = secondsBetween(now, *end);
        return Face{left > ENDING_SECONDS ? RUNNING : ENDING,
                    LocaleManager::getTranslate(QStringLiteral("RENDERER_NEWS_TITLE_TIME_PROGRESS")),
                    timeText(left, false)};
    }
    return Face{ENDED, LocaleManager::getTranslate(QStringLiteral("RENDERER_NEWS_TITLE_TIME_ENDED")),
                QString()};
}

QString NewsTimeBadge::timeText(double seconds, bool blankAfterDays)
{
    QString days;
    if (seconds > DAY_SECONDS)
        days = Patterns::replaceFirst(
            LocaleManager::getTranslate(QStringLiteral("RENDERER_NEWS_TEXT_TIME_DAYS")), Patterns::DAYS,
            QString::number(qint64(std::floor(seconds / DAY_SECONDS))));
    // 93784 seconds are 26 whole hours, and 26 % 24 = 2; with 3 minutes and 4 seconds they follow
    // a days text of 1.
    const auto part = [seconds](double unit, int range) {
        return DateTime::toString(qint32(qint64(std::floor(seconds / unit)) % range));
    };
    const QString clock = part(3600, 24) + u':' + part(60, 60) + u':' + part(1, 60);
    return blankAfterDays ? days + u' ' + clock : days + clock;
}

NewsTimeBadge::NewsTimeBadge()
    : mBackground(Assets::newsTimeBackground()), mTitle(new platform::Label),
      mClock(new platform::Image(Assets::newsTimeClockTexture)), mTime(new platform::Label)
{
    setTouchable(false);
    addChild(mBackground);
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR_WHITE);
    addChild(mTitle);
    mClock->setSize(CLOCK_SIDE, CLOCK_SIDE);
    addChild(mClock);
    mTime->setStyleName(AppTheme::STYLE_LABEL_REGULAR_WHITE);
    addChild(mTime);
    setShown(false);
}

void NewsTimeBadge::setItem(const std::optional<NewsObject>& item)
{
    mItem = item;
    updateTime();
}

void NewsTimeBadge::updateTime()
{
    // Hidden first, so that neither early return leaves a stale face. Those returns book no
    // further look: the counting stops until updateTime is called again.
    setShown(false);
    if (!mItem)
        return;
    const std::optional<Face> face = faceOf(*mItem, App::currentTime());
    if (!face)
        return;
    mTitle->setText(face->title);
    mTime->setText(face->time);
    // The index starts at -1, so the first face sets the colour whatever its phase.
    if (face->colorIndex != mColorIndex) {
        mColorIndex = face->colorIndex;
        mBackground->setColor(AppTheme::listColor(ColorName::news_status, mColorIndex));
    }
    setShown(true);
    invalidate(Invalidation::Layout);
    // A call through setItem while a look is pending must not start a second chain. The chain goes
    // on only if the handle reads inactive when its own callback runs.
    if (!mTick.isActive())
        mTick = platform::DelayedCall::after(this, TICK_SECONDS, [this] { updateTime(); });
}

void NewsTimeBadge::setShown(bool shown)
{
    setVisible(shown);
    setIncludeInLayout(shown);
}

void NewsTimeBadge::draw()
{
    // The labels are validated before their sizes are read. A title 60 wide and a time 50 wide put
    // the clock at 80, the time at 112 and the badge's right edge at 174.
    mTitle->validate();
    mTime->validate();
    const qreal inner = std::max({CLOCK_SIDE, mTitle->height(), mTime->height()});
    const qreal height = inner + 2 * MARGIN_Y;
    const auto middle = [height](platform::DisplayObject* part) {
        part->setY((height - part->height()) / 2);
    };
    mTitle->setX(MARGIN_X);
    middle(mTitle);
    mClock->setX(mTitle->x() + mTitle->width() + GAP);
    middle(mClock);
    mTime->setX(mClock->x() + CLOCK_SIDE + GAP);
    middle(mTime);
    const qreal width = mTime->x() + mTime->width() + MARGIN_X;
    mBackground->setSize(width, height);
    saveMeasurements(width, height);
}

void NewsTimeBadge::dispose()
{
    // Ends the chain of looks before the base class disposes of the control.
    mTick.cancel();
    Control::dispose();
}

} // namespace app
