// The profile's order history tab with 500 past orders, on a 360 x 640 point phone stage at
// two pixels per point under the app's built-in theme: rebuilding it (sorting the history,
// making and laying out every row, which the tab does all at once, and painting the frame)
// must take under 30 ms on one core.
#include "support/OffscreenBenchmarks.h"
#include "support/PhoneStage.h"

#include "controls/screens/ProfileOrdersScreen.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/ListCollection.h"

#include <QDateTime>
#include <QJsonArray>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

constexpr int ORDERS = 500;

QJsonObject menu()
{
    return {{"translates", QJsonObject{{"en_US", QJsonObject{{"cur_rub", "rub"},
                                                             {"st_new", "Accepted"},
                                                             {"st_done", "Delivered"}}}}},
            {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "cur_rub"}}}},
            {"menu", QJsonObject{{"root", QJsonObject{{"id", "root"}}}}},
            {"orderStatuses", QJsonObject{{"1", QJsonObject{{"name", "st_new"}, {"color", "0x2e7d32"}}},
                                          {"4", QJsonObject{{"name", "st_done"}, {"color", "0x1565c0"}}}}}};
}

// Five hundred orders a day apart, in no order (the server's pages come newest first, the
// history holds them by id).
QJsonArray history()
{
    const QDateTime newest(QDate(2026, 12, 20), QTime(18, 0), Qt::UTC);
    QJsonArray orders;
    for (int n = 0; n < ORDERS; ++n) {
        const int age = (n * 7919) % ORDERS;
        const QString created = newest.addDays(-age).toString("yyyy-MM-dd HH:mm:ss");
        orders.append(QJsonObject{{"id", QString::number(100000 + n)},
                                  {"created", created},
                                  {"updated", created},
                                  {"status", age < 2 ? 1 : 4},
                                  {"deliveryId", 1 + n % 2},
                                  {"deliveryName", n % 2 ? "Self-pickup" : "Courier"},
                                  {"price", QString::number(350 + n % 40 * 25)}});
    }
    return orders;
}

class Phone : public bench::PhoneStage
{
public:
    static Phone& instance()
    {
        // Left to the process's end: the theme's pictures must not outlive the application.
        static Phone* phone = new Phone;
        return *phone;
    }

    app::ProfileOrdersScreen* tab() const { return mTab; }

private:
    Phone()
    {
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(menu());
        mTab = new app::ProfileOrdersScreen;
        mTab->setSize(WIDTH, HEIGHT);
        stage().addChild(mTab);
        paint();
    }

    app::ProfileOrdersScreen* mTab;
};

// The tab shows the orders known before, then the history holds 500: the rows are made again
// from the sorted history and every row is laid out. From no rows, every renderer is new; after
// a page of 50, the renderers of the earlier rows serve again.
void rebuild(benchmark::State& state, int before)
{
    // One core: Qt's image and text work would otherwise spread over the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    Phone& phone = Phone::instance();
    const QJsonArray orders = history();
    QJsonArray earlier;
    for (int n = 0; n < before; ++n)
        earlier.append(orders.at(n));
    for (auto _ : state) {
        state.PauseTiming();
        app::User::setOrdersHistory(std::nullopt);
        app::User::setOrdersHistory(earlier);
        phone.tab()->commitData();
        phone.paint();
        app::User::setOrdersHistory(orders);
        state.ResumeTiming();
        phone.tab()->commitData();
        phone.paint();
    }
    state.counters["rows"] = phone.tab()->list()->dataProvider()->length();
}

void BM_BuildOrderHistoryOf500(benchmark::State& state)
{
    rebuild(state, 0);
}
BENCHMARK(BM_BuildOrderHistoryOf500)->Unit(benchmark::kMillisecond);

void BM_RebuildOrderHistoryOf500AfterAPage(benchmark::State& state)
{
    rebuild(state, ORDERS - 50);
}
BENCHMARK(BM_RebuildOrderHistoryOf500AfterAPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
