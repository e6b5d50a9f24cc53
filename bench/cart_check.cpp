// The cart and the check on a 360 x 640 point phone stage under the app's built-in theme:
// - a stepper tap on a cart of 50 lines (the cart change, the row and screen refresh and the
//   paint of the next frame) must take under 4 ms, a quarter of a 60 Hz frame;
// - a check commit of 100 lines with five options each must fit in a frame (16.7 ms), and the
//   commit of a check of 10 lines after it must take under 4 ms and make no receipt row (rows
//   get their content only near the view: "rows_filled" counts those that have it).
#include "support/OffscreenBenchmarks.h"
#include "support/PhoneStage.h"

#include "common/controls/ClStepper.h"
#include "controls/fragments/CheckItemsFragment.h"
#include "controls/renderers/CartRenderer.h"
#include "controls/renderers/CheckItemsRenderer.h"
#include "controls/screens/CartScreen.h"
#include "controls/screens/CheckScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/GroupedList.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

constexpr int CART_LINES = 50;
constexpr int OPTIONS = 5;

QJsonObject menu()
{
    QJsonObject texts{{"cur_rub", "rub"}};
    QJsonObject elements;
    QJsonArray all;
    for (int i = 0; i < 200; ++i) {
        const QString id = QString::number(1000 + i);
        texts.insert("p_" + id, QStringLiteral("Dish number %1").arg(i));
        elements.insert(id, QJsonObject{{"id", id}, {"name", "p_" + id}, {"price", 100 + i}});
        all.append(id);
    }
    return {{"translates", QJsonObject{{"en_US", texts}}},
            {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "cur_rub"}}}},
            {"menu",
             QJsonObject{{"root", QJsonObject{{"id", "root"}, {"sectionsAsArray", QJsonArray{"1"}}}},
                         {"sections", QJsonObject{{"1", QJsonObject{{"id", "1"}, {"elementsAsArray", all}}}}},
                         {"elements", elements}}}};
}

// A check of the lines, each with options made of the next products.
QJsonObject check(int lines)
{
    QJsonArray products;
    for (int i = 0; i < lines; ++i) {
        QJsonArray options;
        for (int o = 0; o < OPTIONS; ++o)
            options.append(
                QJsonObject{{"id", QString::number(1100 + o)}, {"amount", 1}, {"price", 20}, {"dPrice", 15}});
        products.append(QJsonObject{{"id", QString::number(1000 + i)},
                                    {"amount", 2},
                                    {"price", 120},
                                    {"dPrice", 100},
                                    {"modifiers", options}});
    }
    return {{"products", products},
            {"prices", QJsonObject{{"basket", 240 * lines}, {"discount", 40 * lines}, {"delivery", 150}}},
            {"paysystems", QJsonArray{QJsonObject{{"id", 1}, {"name", "Cash"}}}}};
}

bench::PhoneStage& phone()
{
    // Left to the process's end: the theme's pictures must not outlive the application.
    static auto* stage = new bench::PhoneStage;
    return *stage;
}

void BM_StepperTapOnCart(benchmark::State& state)
{
    bench::PhoneStage& stage = phone();
    app::Cart::reset();
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
    app::Place::setData(menu());
    for (int i = 0; i < CART_LINES; ++i) {
        app::CartObject line(QJsonObject{{"id", QString::number(1000 + i)}, {"price", 100 + i}});
        line.amount = 2;
        app::Cart::setProduct(line);
    }
    auto* screen = new app::CartScreen;
    stage.stage().addChild(screen);
    screen->setSize(bench::PhoneStage::WIDTH, bench::PhoneStage::HEIGHT);
    app::Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
    stage.paint();
    auto* row = qobject_cast<app::CartRenderer*>(screen->list()->rendererAt(screen->list()->itemRow(0, 0)));
    if (!row) {
        state.SkipWithError("no cart row");
        return;
    }
    bool up = true;
    for (auto _ : state) {
        (up ? row->stepper()->rightButton() : row->stepper()->leftButton())
            ->dispatchEventWith(platform::Event::TRIGGERED);
        up = !up;
        stage.paint();
    }
    state.counters["lines"] = CART_LINES;
    app::Cart::setCartChangeCallback({});
    screen->dispose();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_StepperTapOnCart)->Unit(benchmark::kMillisecond);

// A large check, then a small one on the same screen: the second reuses the receipt rows.
void BM_CheckCommit(benchmark::State& state)
{
    bench::PhoneStage& stage = phone();
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
    app::Place::setData(menu());
    const bool small = state.range(0) == 10;
    const QJsonObject large = check(100);
    const QJsonObject few = check(10);
    for (auto _ : state) {
        state.PauseTiming();
        // The small check follows the large one; the large one comes to an empty screen.
        app::User::setCheckDetails(small ? std::optional<QJsonObject>(large) : std::nullopt);
        auto* screen = new app::CheckScreen;
        stage.stage().addChild(screen);
        screen->setSize(bench::PhoneStage::WIDTH, bench::PhoneStage::HEIGHT);
        stage.paint();
        const qsizetype pool = screen->receipt()->pool().size();
        state.ResumeTiming();
        app::User::setCheckDetails(small ? few : large);
        screen->commitData();
        stage.paint();
        state.PauseTiming();
        state.counters["rows_made"] = double(screen->receipt()->pool().size() - pool);
        state.counters["rows_filled"] =
            double(std::count_if(screen->receipt()->pool().cbegin(), screen->receipt()->pool().cend(),
                                 [](const app::CheckItemsRenderer* row) { return row->hasContent(); }));
        screen->dispose();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CheckCommit)->ArgName("lines")->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
