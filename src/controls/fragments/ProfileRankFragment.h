#pragma once

#include "controls/fragments/TitledCardFragment.h"
#include "platform/engine/AnimationHandle.h"

#include <QJsonObject>

#include <optional>

namespace platform {
class Label;
}

namespace app {

// The guest's rank in the loyalty programme under the contact card: its name, its discount
// and, every second, the time until it ends ("ttl", seconds since 1970, or "never"). A rank
// that has ended asks for the profile again, at once and then at most once a minute, so that
// the next rank replaces it. Without a rank the panel hides and takes no room.
class ProfileRankFragment : public TitledCardFragment
{
    Q_OBJECT
public:
    static constexpr double TICK_SECONDS = 1;
    static constexpr qint64 REFRESH_MS = 60000;
    static constexpr qint64 DAY_SECONDS = 86400;

    ProfileRankFragment();

    void setData(const std::optional<QJsonObject>& rank);
    void commitData();

    // The countdown for that many seconds left: the days text for more than a day, then
    // "HH:MM:SS" of the hours within the day.
    static QString countdown(double seconds);

    platform::Label* nameLabel() const { return mName; }
    platform::Label* discountLabel() const { return mDiscount; }
    platform::Label* timeTitleLabel() const { return mTimeTitle; }
    platform::Label* timeLabel() const { return mTime; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void updateTime();
    void scheduleTick();

    std::optional<QJsonObject> _data;
    qint64 _lastUpdate = 0;
    bool mBuilt = false;
    platform::Label* mName = nullptr;
    platform::Label* mDiscount = nullptr;
    platform::Label* mTimeTitle = nullptr;
    platform::Label* mTime = nullptr;
    platform::AnimationHandle mTick;
};

} // namespace app
