#pragma once

#include "controls/popups/DialogPopup.h"

namespace platform {
class Label;
}

namespace app {

class RatingBar;

// Asks the guest to rate the app with one to five stars. A tap on the stars reports
// "RATING_POSITIVE" for four or five, "RATING_NEGATIVE" otherwise, and closes the pop-up; a
// tap on the dimmed overlay or the back key closes it without a report. It reports nothing
// when it has gone.
class RateAppPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;

    RateAppPopup();

    platform::Label* titleLabel() const { return mTitle; }
    RatingBar* ratingBar() const { return mRating; }

protected:
    void initialize() override;
    void overlayTriggered() override { hide(); }

private:
    void rating_triggeredHandler();

    platform::Label* mTitle = nullptr;
    RatingBar* mRating = nullptr;
};

} // namespace app
