#pragma once

#include "platform/engine/Stage.h"
#include "platform/engine/StageView.h"

#include <QImage>

#include <memory>

namespace app {
class AppTheme;
}

namespace bench {

// A phone for the screen benchmarks: a 360 x 640 point stage at two pixels per point, painted
// by the benchmark into a picture of its own through the app's stage view, as the window
// paints a frame (what lies outside the stage is not drawn), under the app's built-in theme
// with its English texts, and the frame clock driven by the benchmark.
class PhoneStage
{
public:
    static constexpr qreal WIDTH = 360;
    static constexpr qreal HEIGHT = 640;
    static constexpr qreal SCALE = 2;

    PhoneStage();
    ~PhoneStage();

    platform::Stage& stage() { return mStage; }
    // The validations before a frame, and the frame painted.
    void paint();
    // One frame of the running app: the clock, the events that came (network replies,
    // decoded pictures), the validations and the paint.
    void frame();

private:
    platform::Stage mStage;
    platform::StageView mView;
    QImage mFrame;
    std::unique_ptr<app::AppTheme> mTheme;
};

} // namespace bench
