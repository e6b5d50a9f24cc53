#pragma once

#include "platform/toolkit/Control.h"

namespace platform {
class Image;
class TouchEvent;
} // namespace platform

namespace app {

// One to five stars on a strip: a grey underlay, a fill in the theme's primary colour whose
// width shows the rating, and the stars picture on top, through which the fill shows. Every
// touch over the stars sets the rating from where it is, in fifths, so that a drag shows it
// live; a touch that ends over the bar sends TRIGGERED. The strip is as wide as the bar and as
// high as the picture scaled to 0.7 of the width less 24.
class RatingBar : public platform::Control
{
    Q_OBJECT
public:
    static constexpr QRgb UNDERLAY_COLOR = 0xECECEC;
    static constexpr qreal INSET = 2;

    RatingBar();

    // 0 until the first touch, then 1 to 5.
    int value() const { return qRound(mFraction * STARS); }
    // The fraction of the width that a touch at x makes: 0.2, 0.4, 0.6, 0.8 or 1.
    static qreal quantise(qreal fraction);

    platform::Image* fill() const { return mFill; }

protected:
    void initialize() override;
    void draw() override;

private:
    static constexpr int STARS = 5;

    void this_touchHandler(platform::TouchEvent& event);
    void layoutFill();

    qreal mFraction = 0;
    platform::Image* mUnderlay = nullptr;
    platform::Image* mFill = nullptr;
    platform::Image* mStars = nullptr;
};

} // namespace app
