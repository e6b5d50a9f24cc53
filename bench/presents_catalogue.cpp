// The catalogue of 500 presents for points in the waterfall of product layout 1 on a 360 x 640
// point phone stage at two pixels per point, under the app's built-in theme:
// - building the catalogue (the presents order, the tiles, their layout and the first frame)
//   must take under 30 ms;
// - a scroll step with its repaint while the pictures come from the demo server (one address
//   per present: the step takes the replies and decodings that arrived) must take under 4 ms,
//   median; the goals hold on one core (run the program under `taskset -c <core>`).
#include "support/CpuTime.h"
#include "support/OffscreenBenchmarks.h"
#include "support/Percentile.h"
#include "support/PhoneStage.h"

#include "DemoServer.h"
#include "controls/screens/PresentsScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "platform/engine/FrameClock.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int PRESENTS = 500;
// A steady scroll of 1,440 points a second at 60 frames a second.
constexpr qreal STEP = 24;

// The menu data of an account with that many presents, every one with its own picture
// address on the demo server and its own points price.
QJsonObject menu(const QString& files)
{
    QJsonObject texts{{"cur_rub", "rub"}};
    QJsonObject elements, images, sizes;
    QJsonArray presents;
    for (int i = 0; i < PRESENTS; ++i) {
        const QString id = QString::number(5000 + i);
        texts.insert("g_" + id, QStringLiteral("Present number %1").arg(i));
        texts.insert("d_" + id, QStringLiteral("A slice of cheesecake with berries, for your points."));
        elements.insert(id, QJsonObject{{"id", id},
                                        {"name", "g_" + id},
                                        {"description", "d_" + id},
                                        {"price", 200 + i % 300},
                                        {"lPrice", 50 + i * 37 % 900},
                                        {"isPresent", 1},
                                        {"preview", "i_" + id}});
        images.insert("i_" + id, files + QStringLiteral("/pictures/cheesecake.jpg?n=%1").arg(i));
        sizes.insert("i_" + id, QJsonObject{{"width", 400}, {"height", 300 + i % 3 * 100}});
        presents.append(id);
    }
    return {{"translates", QJsonObject{{"en_US", texts}}},
            {"settings", QJsonObject{{"MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", "1"},
                                     {"MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED", "Y"},
                                     {"LOYALTY_SYSTEM_ENABLED", "Y"}}},
            {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "cur_rub"}}}},
            {"images", images},
            {"imagesData", sizes},
            {"menu", QJsonObject{{"root", QJsonObject{{"id", "root"}, {"sectionsAsArray", QJsonArray()}}},
                                 {"elements", elements},
                                 {"presents", QJsonObject{{"elementsAsArray", presents}}}}}};
}

// The phone with the demo server beside it.
class Phone : public bench::PhoneStage
{
public:
    static Phone& instance()
    {
        // Left to the process's end: the theme's pictures must not outlive the application.
        static Phone* phone = new Phone;
        return *phone;
    }

    app::PresentsScreen* open()
    {
        auto* screen = new app::PresentsScreen;
        stage().addChild(screen);
        screen->setSize(WIDTH, HEIGHT);
        paint();
        return screen;
    }

private:
    Phone()
    {
        mServer.listen(0);
        app::Cart::reset();
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(menu(mServer.baseUrl() + "/files"));
    }

    demo::DemoServer mServer;
};

void BM_BuildCatalogue(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    for (auto _ : state) {
        app::PresentsScreen* screen = phone.open();
        state.PauseTiming();
        if (screen->list()->dataProvider()->length() != PRESENTS)
            state.SkipWithError("not every present is listed");
        // Outside a running event loop only an explicit request deletes what was disposed; left
        // behind, the screens' posted events would slow every later step.
        screen->dispose();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["presents"] = PRESENTS;
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

void BM_ScrollStepWhilePicturesArrive(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    // Every run fetches its pictures anew.
    platform::ImageLoader::textureCache().clear();
    app::PresentsScreen* screen = phone.open();
    platform::List* list = screen->list();
    std::vector<double> steps, events, paints, stepsCpu;
    for (auto _ : state) {
        QElapsedTimer step;
        const double cpu = bench::processMilliseconds();
        step.start();
        const qreal next = list->verticalScrollPosition() + STEP;
        list->setVerticalScrollPosition(next > list->maxVerticalScrollPosition() ? 0 : next);
        // One frame as PhoneStage::frame runs it, timed in its two parts.
        platform::FrameClock::instance().advance(1.0 / platform::FrameClock::FRAME_RATE);
        QCoreApplication::processEvents();
        events.push_back(step.nsecsElapsed() / 1e6);
        phone.paint();
        steps.push_back(step.nsecsElapsed() / 1e6);
        paints.push_back(steps.back() - events.back());
        stepsCpu.push_back(bench::processMilliseconds() - cpu);
        state.SetIterationTime(steps.back() / 1e3);
    }
    bench::countPercentiles(state, "", steps);
    // Where a step's time goes: scroll and network/decoding events, then validation and paint;
    // and the CPU time of all the app's threads in it.
    state.counters["events_p50_ms"] = bench::percentile(events, 0.5);
    state.counters["paint_p50_ms"] = bench::percentile(paints, 0.5);
    bench::countPercentiles(state, "cpu_", stepsCpu);
    state.counters["textures_made"] = platform::ImageLoader::textureCache().size();
    screen->dispose();
}
BENCHMARK(BM_ScrollStepWhilePicturesArrive)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
