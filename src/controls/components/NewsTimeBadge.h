#pragma once

#include "models/NewsObject.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/Control.h"

#include <QDateTime>

#include <optional>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The time badge of a news item, in the news tab's rows and the home carousel's pages: whether
// the promotion is still to begin, running or over, counted down to the second and coloured by
// phase (the theme's "colors_news_status"). The phase title, a clock icon and the time lie in a
// row on the tinted badge picture. While its item has a start or an end, the badge looks again
// every second, one pending look at a time; it reads its item when it looks, so an item set
// meanwhile is shown by that same look. A hidden badge takes no room.
class NewsTimeBadge : public platform::Control
{
    Q_OBJECT
public:
    // Colour indexes of the phases.
    static constexpr int BEFORE_START = 0;
    static constexpr int RUNNING = 1;
    static constexpr int ENDING = 2;
    static constexpr int ENDED = 3;
    // Seconds left below which a running promotion is ending.
    static constexpr double ENDING_SECONDS = 21600;
    static constexpr double TICK_SECONDS = 1;

    struct Face
    {
        int colorIndex = BEFORE_START;
        QString title;
        QString time;
    };

    // What the badge shows for the item at the time; nothing when it shows no badge: no start
    // nor end (a date that is no full timestamp counts as none), or the start passed without an
    // end.
    static std::optional<Face> faceOf(const NewsObject& item, const QDateTime& now);
    // The time left as shown: the days part (above a whole day) and hours, minutes and seconds.
    static QString timeText(double seconds, bool blankAfterDays);

    NewsTimeBadge();

    // The item to count for, or none; looks at once.
    void setItem(const std::optional<NewsObject>& item);
    // Shows the item's face at the injected clock's time and keeps the tick going.
    void updateTime();
    bool isTickPending() const { return mTick.isActive(); }
    int colorIndex() const { return mColorIndex; }
    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* timeLabel() const { return mTime; }

    void dispose() override;

protected:
    void draw() override;

private:
    void setShown(bool shown);

    std::optional<NewsObject> mItem;
    platform::Image* mBackground;
    platform::Label* mTitle;
    platform::Image* mClock;
    platform::Label* mTime;
    int mColorIndex = -1;
    platform::AnimationHandle mTick;
};

} // namespace app
