/*
 * Shows a rank's name and discount and counts down to its end with a delayed call that renews
 * itself. commitData() either hides the panel and cancels the tick, or fills the labels and calls
 * updateTime(). That redraws the countdown, asks for the profile once the end has passed, and
 * schedules the next tick. The answer is not read here: a new rank has to arrive through
 * setData().
 */
#include "controls/fragments/ProfileRankFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/Patterns.h"

namespace app {

using common::DateTime;
using common::LocaleManager;
using common::Loose;

namespace {

const QString NEVER = QStringLiteral("never");
const QString BLANK = QStringLiteral(" ");

platform::Label* regularLabel()
{
    auto* label = new platform::Label;
    label->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    return label;
}

} // namespace

ProfileRankFragment::ProfileRankFragment() = default;

void ProfileRankFragment::initialize()
{
    mName = regularLabel();
    addIconRow(Assets::profileRankNameTexture, mName);
    mDiscount = regularLabel();
    addIconRow(Assets::profileRankDiscountTexture, mDiscount);
    auto* time = new platform::LayoutGroup;
    time->setLayout(common::HorizontalLayoutBuilder().setGap(GAP).build());
    mTimeTitle = regularLabel();
    mTimeTitle->setLayoutData(std::make_shared<platform::LinearLayoutData>(100));
    time->addChild(mTimeTitle);
    mTime = new platform::Label;
    mTime->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRIMARY_BOLD);
    time->addChild(mTime);
    addIconRow(Assets::profileRankTimeTexture, time);
    mBuilt = true;
    commitData();
}

void ProfileRankFragment::setData(const std::optional<QJsonObject>& rank)
{
    _data = rank;
    commitData();
}

void ProfileRankFragment::commitData()
{
    if (!mBuilt)
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_RANK_TITLE")));
    if (!_data) {
        setVisible(false);
        // Visibility and the place in the layout are separate switches, so both are turned back on
        // below when a rank arrives.
        setIncludeInLayout(false);
        mTick.cancel();
        return;
    }
    mName->setText(Loose::toText(_data->value("name")));
    mDiscount->setText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_RANK_DISCOUNT")) + BLANK +
                       Loose::toText(_data->value("discount")) + u'%');
    setVisible(true);
    setIncludeInLayout(true);
    updateTime();
}

// For 90061 seconds the days text gets 1 and the clock part reads 01:01:01. The days text needs
// strictly more than 86400 seconds.
QString ProfileRankFragment::countdown(double seconds)
{
    QString text;
    if (seconds > DAY_SECONDS) {
        text = Patterns::replaceFirst(
                   LocaleManager::getTranslate(QStringLiteral("RENDERER_NEWS_TEXT_TIME_DAYS")),
                   Patterns::DAYS, QString::number(DateTime::getDaysFromSeconds(seconds))) +
               BLANK;
    }
    return text + DateTime::toString(DateTime::getHoursFromSeconds(seconds, true)) + u':' +
           DateTime::toString(DateTime::getMinutesFromSeconds(seconds)) + u':' +
           DateTime::toString(DateTime::getSecondsFromSeconds(seconds));
}

void ProfileRankFragment::updateTime()
{
    const QJsonValue ttl = _data ? _data->value("ttl") : QJsonValue();
    if (User::isAuthed() && _data && Loose::isTruthy(ttl) && Loose::toText(ttl) != u"0") {
        const qint64 now = App::currentTime().toMSecsSinceEpoch();
        const bool never = Loose::toText(ttl) == NEVER;
        // "ttl" is in seconds and the clock in milliseconds, hence the factor. For "never" this
        // number means nothing, so both comparisons below test that case first.
        const double end = Loose::toReal(ttl) * 1000;
        if (!never && now < end) {
            mTimeTitle->setText(
                LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_RANK_TIME_TITLE")));
            mTime->setText(countdown((end - now) / 1000));
        } else {
            mTimeTitle->setText(BLANK);
            mTime->setText(BLANK);
        }
        // A _lastUpdate of 0 lets the first request out at once. After a request at 1000000 ms,
        // the next needs a time above 1060000. setData() does not reset the mark, so the limit
        // also holds across ranks.
        if (!never && now >= end && (_lastUpdate == 0 || now > _lastUpdate + REFRESH_MS)) {
            _lastUpdate = now;
            ApiRequests::getProfile();
        }
    }
    // Runs even when nothing was shown, for instance while signed out, so the countdown appears by
    // itself once the condition above holds.
    scheduleTick();
}

void ProfileRankFragment::scheduleTick()
{
    // commitData() can run while a tick is pending; without this test each such call would start
    // another chain of ticks.
    if (mTick.isActive())
        return;
    mTick = platform::DelayedCall::after(this, TICK_SECONDS, [this] {
        // The handle is cleared first, so that scheduleTick() does not take the call now running
        // for a pending one and end the chain.
        mTick = {};
        updateTime();
    });
}

void ProfileRankFragment::dispose()
{
    // Stops the chain before the base class disposes of the panel, so no later tick touches its
    // labels.
    mTick.cancel();
    TitledCardFragment::dispose();
}

} // namespace app
