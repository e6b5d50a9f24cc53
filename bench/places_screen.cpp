// The places screen with a holder's list far beyond any real one's (a real holder has a few
// dozen accounts): the time from making the screen to its first painted frame, and the time
// quitting takes to tear the stage down with the screen on it, at 10,000 and 250,000 accounts.
// The goals: the screen shows within 1 s at 10,000, and quitting never hangs. Beside them, the
// teardown of a stage that holds that many display objects (each with a child) in one
// container, which grows with their number and not with its square.
//
//   build/rel/bench/bench_places_screen --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include "support/OffscreenBenchmarks.h"

#include "common/utils/Device.h"
#include "controls/screens/PlacesScreen.h"
#include "data/Place.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/ValidationQueue.h"
#include "theme/AppTheme.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qreal WIDTH = platform::Stage::DEFAULT_WIDTH;
constexpr qreal HEIGHT = platform::Stage::DEFAULT_HEIGHT;
constexpr qreal SCALE = 2;

void listAccounts(int count)
{
    QList<app::OwnerInfoModel> owners;
    owners.reserve(count);
    for (int i = 0; i < count; ++i)
        owners.append(app::OwnerInfoModel(QJsonObject{{"id", QString::number(100000 + i)},
                                                      {"name", QStringLiteral("Ovenlark %1").arg(i)}}));
    app::Place::setOwnersInfo(owners);
}

std::unique_ptr<platform::Stage> phoneStage()
{
    auto stage = std::make_unique<platform::Stage>(QSizeF(WIDTH, HEIGHT));
    stage->setScaleFactor(SCALE);
    return stage;
}

void paint(platform::Stage& stage)
{
    platform::ValidationQueue::instance().validateAll();
    QImage frame(QSize(WIDTH * SCALE, HEIGHT * SCALE), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    stage.graphicsScene()->render(&painter, QRectF(frame.rect()), QRectF(0, 0, WIDTH, HEIGHT));
    benchmark::DoNotOptimize(frame.constBits());
}

app::PlacesScreen* showPlaces(platform::Stage& stage)
{
    auto* screen = new app::PlacesScreen;
    screen->setSize(WIDTH, HEIGHT);
    stage.addChild(screen);
    paint(stage);
    // What the event loop does once a frame is shown (the scene polishes its new items).
    QCoreApplication::processEvents();
    return screen;
}

class Accounts
{
public:
    explicit Accounts(int count)
    {
        common::Device::initStage(int(WIDTH), int(HEIGHT));
        listAccounts(count);
    }
    ~Accounts() { app::Place::reset(); }

private:
    // The theme is built for a stage.
    platform::Stage mThemeStage;
    app::AppTheme mTheme;
};

void BM_PlacesScreenShows(benchmark::State& state)
{
    const Accounts accounts(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::Stage> stage = phoneStage();
        state.ResumeTiming();
        showPlaces(*stage);
        state.PauseTiming();
        stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlacesScreenShows)->Arg(10000)->Arg(250000)->Unit(benchmark::kMillisecond);

void BM_QuitWithPlacesScreen(benchmark::State& state)
{
    const Accounts accounts(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::Stage> stage = phoneStage();
        showPlaces(*stage);
        state.ResumeTiming();
        stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_QuitWithPlacesScreen)->Arg(10000)->Arg(250000)->Unit(benchmark::kMillisecond);

void BM_QuitWithDisplayTree(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<platform::Stage> stage = phoneStage();
        auto* container = stage->addChild(new platform::DisplayObject);
        for (int i = 0; i < state.range(0); ++i)
            container->addChild(new platform::DisplayObject)->addChild(new platform::DisplayObject);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        stage.reset();
    }
}
BENCHMARK(BM_QuitWithDisplayTree)->Arg(10000)->Arg(250000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
