// The app theme: building the built-in one at start, swapping in a downloaded bundle whose
// pictures are already decoded, and styling a screen's worth of controls under it.
#include "common/theme/ThemeLoaderModel.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ValidationQueue.h"
#include "support/OffscreenBenchmarks.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"
#include "theme/BuiltInAssets.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using app::AppTheme;

namespace {

// With six label styles and four button styles, a screen uses each label style ten times and each
// button style five times.
constexpr int LABELS = 60;
constexpr int BUTTONS = 20;

// Disposing and destroying the theme lie inside the loop, so the time is that of a whole life, not
// of the construction alone. The stage is made once, outside the measurement.
void BM_BuiltInThemeBuild(benchmark::State& state)
{
    platform::Stage stage;
    for (auto _ : state) {
        AppTheme theme;
        theme.dispose();
    }
}
BENCHMARK(BM_BuiltInThemeBuild)->Unit(benchmark::kMillisecond);

// The bundle is filled before the loop, so fetching its parts is not counted. The first round
// replaces the built-in theme, later rounds a theme from the same bundle.
void BM_DownloadedThemeSwap(benchmark::State& state)
{
    platform::Stage stage;
    common::ThemeLoaderModel bundle;
    bundle.theme = app::AppJson::data();
    bundle.version = 45;
    bundle.bitmap = app::BuiltInAssets::atlasPicture();
    bundle.xml = app::BuiltInAssets::atlasDescription();
    bundle.background = app::BuiltInAssets::background();
    auto live = std::make_unique<AppTheme>();
    for (auto _ : state) {
        // The old theme must be shut down before the new one is constructed. The assignment alone
        // would not do that, as it deletes the old object only after the new one is complete.
        live->dispose();
        live = std::make_unique<AppTheme>(bundle);
    }
}
BENCHMARK(BM_DownloadedThemeSwap)->Unit(benchmark::kMillisecond);

// Labels of many styles and buttons of a few, named, placed and validated; the fonts are
// built on the first screen and shared after.
void BM_StyleAScreen(benchmark::State& state)
{
    platform::Stage stage;
    stage.setScaleFactor(2);
    AppTheme theme;
    const QString labelStyles[] = {AppTheme::STYLE_LABEL_REGULAR,      AppTheme::STYLE_LABEL_TITLE,
                                   AppTheme::STYLE_LABEL_REGULAR_GRAY, AppTheme::STYLE_LABEL_REGULAR_PRICE,
                                   AppTheme::STYLE_LABEL_CAPTION,      AppTheme::STYLE_LABEL_LARGE};
    const QString buttonStyles[] = {AppTheme::STYLE_BUTTON_PRIMARY, AppTheme::STYLE_BUTTON_PRIMARY_QUIET,
                                    AppTheme::STYLE_BUTTON_STEPPER, AppTheme::STYLE_BUTTON_GRAY_QUIET};
    for (auto _ : state) {
        // The controls are made anew in each round, since a styled and validated one would have
        // less left to do.
        auto* screen = new platform::Control;
        for (int i = 0; i < LABELS; ++i) {
            auto* label = new platform::Label(QStringLiteral("Margherita %1").arg(i));
            label->setStyleName(labelStyles[i % 6]);
            screen->addChild(label);
        }
        for (int i = 0; i < BUTTONS; ++i) {
            auto* button = new platform::Button(QStringLiteral("Add"));
            button->setStyleName(buttonStyles[i % 4]);
            screen->addChild(button);
        }
        stage.addChild(screen);
        // No event loop runs during the benchmark, so the queue is worked off by hand, and inside
        // the timed part.
        platform::ValidationQueue::instance().validateAll();
        // Taking the screen down is not part of the measurement. Deletions posted with deleteLater
        // would wait for an event loop, so they are sent here; otherwise old screens could pile up
        // from round to round.
        state.PauseTiming();
        stage.removeChild(screen, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StyleAScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
