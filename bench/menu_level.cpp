// Menu levels of many products in each product layout (1, 2 and 4) on a 360 x 640 point phone
// stage at two pixels per point, under the app's built-in theme:
// - opening a level of 1,000 products (building the screen, laying it out and painting its first
//   frame) must fit in two 60 Hz frames (33.4 ms);
// - a "+" on a tile (the cart change, the in-place refresh of the tiles and the validations
//   before the next frame) must take under 4 ms, and under 1.5 times the same step on a level
//   of 20 products;
// - a fast glide through the level while its pictures come from the demo server (one address
//   per product) must keep every frame step (clock, network and decoding events, validations,
//   paint) under 8 ms at the 99th percentile, and make no texture while the list moves. The
//   steps' CPU time beside it tells the frame's own work from waiting for a core, and the
//   process's (the frame with the decodings and the network) what one core has to give.
#include "support/CpuTime.h"
#include "support/OffscreenBenchmarks.h"
#include "support/Percentile.h"
#include "support/PhoneStage.h"

#include "DemoServer.h"
#include "controls/renderers/MenuProductTile.h"
#include "controls/screens/MenuScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "platform/engine/FrameClock.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ValidationQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int LARGE = 1000;
constexpr int SMALL = 20;
constexpr qreal HEIGHT = bench::PhoneStage::HEIGHT;

// The menu data of an account with a level of each size, every product with its own
// picture address on the demo server.
QJsonObject menu(int layout, const QString& files)
{
    QJsonObject texts{{"cur_rub", "rub"}, {"sec_large", "Large"}, {"sec_small", "Small"}};
    QJsonObject elements, images, sizes;
    QJsonArray large, small;
    for (int i = 0; i < LARGE; ++i) {
        const QString id = QString::number(1000 + i);
        texts.insert("p_" + id, QStringLiteral("Dish number %1").arg(i));
        texts.insert("d_" + id,
                     QStringLiteral("Tomato, cheese and basil on a thin crust, baked in the oven."));
        elements.insert(id, QJsonObject{{"id", id},
                                        {"name", "p_" + id},
                                        {"description", "d_" + id},
                                        {"price", 100 + i % 400},
                                        {"preview", "i_" + id}});
        images.insert("i_" + id, files + QStringLiteral("/pictures/pizza.jpg?n=%1").arg(i));
        sizes.insert("i_" + id, QJsonObject{{"width", 400}, {"height", 300}});
        large.append(id);
        if (i < SMALL)
            small.append(id);
    }
    return {{"translates", QJsonObject{{"en_US", texts}}},
            {"settings", QJsonObject{{"MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", QString::number(layout)},
                                     {"MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED", "Y"}}},
            {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "cur_rub"}}}},
            {"images", images},
            {"imagesData", sizes},
            {"menu",
             QJsonObject{
                 {"root", QJsonObject{{"id", "root"}, {"sectionsAsArray", QJsonArray{"1", "2"}}}},
                 {"sections",
                  QJsonObject{
                      {"1", QJsonObject{{"id", "1"}, {"name", "sec_large"}, {"elementsAsArray", large}}},
                      {"2", QJsonObject{{"id", "2"}, {"name", "sec_small"}, {"elementsAsArray", small}}}}},
                 {"elements", elements}}}};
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

    void loadMenu(int layout)
    {
        app::Cart::reset();
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(menu(layout, mServer.baseUrl() + "/files"));
    }

    app::MenuScreen* open(const QString& section)
    {
        auto* screen = new app::MenuScreen;
        stage().addChild(screen);
        screen->setSize(WIDTH, HEIGHT);
        screen->setData(QVariant::fromValue(app::CategoryObject(app::Place::getItem(section, 1))));
        paint();
        return screen;
    }

private:
    Phone() { mServer.listen(0); }

    demo::DemoServer mServer;
};

// Outside a running event loop only an explicit request deletes what was disposed; left
// behind, the screens and their posted events would slow every later step.
void close(app::MenuScreen* screen)
{
    screen->dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenLevel(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    phone.loadMenu(int(state.range(0)));
    for (auto _ : state) {
        app::MenuScreen* screen = phone.open(QStringLiteral("1"));
        state.PauseTiming();
        close(screen);
        state.ResumeTiming();
    }
    state.counters["products"] = LARGE;
}
BENCHMARK(BM_OpenLevel)->ArgName("layout")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_PlusOnLevel(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    phone.loadMenu(int(state.range(0)));
    const bool large = state.range(1) == LARGE;
    app::MenuScreen* screen = phone.open(large ? QStringLiteral("1") : QStringLiteral("2"));
    app::Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
    auto* tile = qobject_cast<app::MenuProductTile*>(screen->list()->rendererAt(0));
    if (!tile) {
        state.SkipWithError("no product tile");
        return;
    }
    for (auto _ : state) {
        tile->plusButton()->dispatchEventWith(platform::Event::TRIGGERED);
        platform::ValidationQueue::instance().validateAll();
    }
    app::Cart::setCartChangeCallback({});
    close(screen);
}
BENCHMARK(BM_PlusOnLevel)
    ->ArgNames({"layout", "products"})
    ->ArgsProduct({{1, 2, 4}, {SMALL, LARGE}})
    ->Unit(benchmark::kMillisecond);

void BM_GlideWithPictures(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    phone.loadMenu(int(state.range(0)));
    // Every layout fetches its pictures anew.
    platform::ImageLoader::textureCache().clear();
    app::MenuScreen* screen = phone.open(QStringLiteral("1"));
    platform::List* list = screen->list();
    std::vector<double> steps, stepsCpu, stepsProcessCpu;
    int texturesWhileMoving = 0;
    qreal from = 0;
    for (auto _ : state) {
        // A fast fling's glide: twenty screens in 1.5 s, then the list at rest for 2 s.
        const qreal to = std::min(from + 20 * HEIGHT, list->maxVerticalScrollPosition());
        list->scrollToPosition(0, to, 1.5);
        QElapsedTimer glide;
        glide.start();
        while (list->isScrolling()) {
            const int textures = platform::ImageLoader::textureCache().size();
            QElapsedTimer step;
            step.start();
            const double cpu = bench::threadMilliseconds(), processCpu = bench::processMilliseconds();
            phone.frame();
            steps.push_back(step.nsecsElapsed() / 1e6);
            stepsCpu.push_back(bench::threadMilliseconds() - cpu);
            stepsProcessCpu.push_back(bench::processMilliseconds() - processCpu);
            if (list->isScrolling())
                texturesWhileMoving += platform::ImageLoader::textureCache().size() - textures;
        }
        state.SetIterationTime(glide.nsecsElapsed() / 1e9);
        for (int i = 0; i < 2 * platform::FrameClock::FRAME_RATE; ++i)
            phone.frame();
        from = to >= list->maxVerticalScrollPosition() ? 0 : to;
    }
    state.counters["frames"] = double(steps.size());
    bench::countPercentiles(state, "", steps);
    bench::countPercentiles(state, "cpu_", stepsCpu);
    bench::countPercentiles(state, "process_cpu_", stepsProcessCpu);
    state.counters["textures_while_moving"] = texturesWhileMoving;
    state.counters["textures_made"] = platform::ImageLoader::textureCache().size();
    close(screen);
}
BENCHMARK(BM_GlideWithPictures)
    ->ArgName("layout")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
