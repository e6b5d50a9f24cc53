// The news and restaurant views on a 360 x 640 point phone stage at two pixels per point: one
// tick of the time badges of 50 live news rows (each counting down, every one a different
// phase), the 5-second open-now check of 20 restaurant cards' opening hours, and filling and
// painting an about tab of 20 restaurants (contacts, links, hours, two information blocks and
// a gallery each, pictures in the image cache). The tick and the check are measured with the
// validation they cause before the next frame (not the frame's paint). Goals: a tick under
// 1 ms, a check under 0.5 ms, a fill with its paint within one 60 Hz frame.
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/NewsTimeBadge.h"
#include "controls/fragments/MainAboutRendererWorkFragment.h"
#include "controls/screens/MainAboutScreen.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/toolkit/ScreenProperties.h"
#include "platform/toolkit/ValidationQueue.h"
#include "support/OffscreenBenchmarks.h"
#include "support/PhoneStage.h"

#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

constexpr int LIVE_ROWS = 50;
constexpr int POINTS = 20;
const QDateTime NOW(QDate(2030, 1, 4), QTime(12, 0), Qt::UTC);

QString stamp(const QDateTime& moment)
{
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QJsonArray week(int variant)
{
    QJsonArray days;
    for (int day = 0; day < 7; ++day)
        days.append(
            QJsonObject{{"isWorking", (day + variant) % 5 != 0},
                        {"from", QStringLiteral("%1:00").arg(8 + (day + variant) % 4, 2, 10, QChar('0'))},
                        {"to", day % 3 == 0 ? "02:00" : "22:00"}});
    return days;
}

QJsonObject aboutData()
{
    QJsonArray points;
    QJsonObject images, imagesData;
    for (int i = 0; i < POINTS; ++i) {
        QJsonArray gallery;
        for (int g = 0; g < 5; ++g) {
            const QString id = QStringLiteral("g%1_%2").arg(i).arg(g);
            images.insert(id, QStringLiteral("http://127.0.0.1:9/pictures/%1.png").arg(id));
            gallery.append(QJsonObject{{"id", id}, {"preview", id}, {"standard", id}});
        }
        points.append(
            QJsonObject{{"id", QString::number(i)},
                        {"name", QStringLiteral("Restaurant %1").arg(i)},
                        {"address", QStringLiteral("Street %1, building %2").arg(i).arg(i * 3)},
                        {"phone", "+7 (912) 000-11-22"},
                        {"site", "site.ru"},
                        {"email", "a@b.ru"},
                        {"vk", "vk.com/a"},
                        {"fb", "fb.com/a"},
                        {"worktime", week(i)},
                        {"info", QJsonArray{QJsonObject{{"title", "Parking"}, {"text", "In the yard"}},
                                            QJsonObject{{"title", "Terrace"}, {"text", "Open in summer"}}}},
                        {"gallery", gallery}});
    }
    return {{"jsonVersion", 2}, {"points", points}, {"images", images}, {"imagesData", imagesData}};
}

struct Views
{
    Views()
    {
        app::App::setClock([] { return NOW; });
        const QJsonObject data = aboutData();
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(data);
        const QJsonObject images = data.value("images").toObject();
        for (auto it = images.begin(); it != images.end(); ++it) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(int(qHash(it.key()) % 360), 120, 220));
            common::CacheManager::addBitmap(it.value().toString(), image);
        }
    }
    ~Views() { app::App::reset(); }

    bench::PhoneStage phone;
};

void BM_BadgeTickOf50LiveRows(benchmark::State& state)
{
    Views views;
    QList<app::NewsTimeBadge*> badges;
    for (int i = 0; i < LIVE_ROWS; ++i) {
        app::NewsObject item;
        item.id = QString::number(i);
        // Before the start, running and ending, in turn.
        if (i % 3 == 0)
            item.dateStart = stamp(NOW.addSecs(3600 + i));
        item.dateEnd = stamp(NOW.addSecs(i % 3 == 2 ? 600 + i : 90000 + i * 61));
        auto* badge = new app::NewsTimeBadge;
        views.phone.stage().addChild(badge);
        badge->setItem(item);
        badges.append(badge);
    }
    views.phone.paint();
    for (auto _ : state) {
        for (app::NewsTimeBadge* badge : std::as_const(badges))
            badge->updateTime();
        // The new texts measured and laid out, as before the next frame.
        platform::ValidationQueue::instance().validateAll();
    }
}
BENCHMARK(BM_BadgeTickOf50LiveRows)->Unit(benchmark::kMillisecond);

void BM_StatusCheckOf20Cards(benchmark::State& state)
{
    Views views;
    QList<app::MainAboutRendererWorkFragment*> blocks;
    for (const QJsonValue point : app::Place::points()) {
        auto* block = new app::MainAboutRendererWorkFragment;
        block->setWidth(296);
        views.phone.stage().addChild(block);
        block->setData(point["worktime"].toArray());
        blocks.append(block);
    }
    views.phone.paint();
    for (auto _ : state) {
        for (app::MainAboutRendererWorkFragment* block : std::as_const(blocks))
            block->checkStatus();
        platform::ValidationQueue::instance().validateAll();
    }
}
BENCHMARK(BM_StatusCheckOf20Cards)->Unit(benchmark::kMillisecond);

void BM_AboutTabFillAndPaint(benchmark::State& state)
{
    Views views;
    auto* tab = new app::MainAboutScreen;
    tab->setSize(bench::PhoneStage::WIDTH, bench::PhoneStage::HEIGHT - 96);
    views.phone.stage().addChild(tab);
    tab->setData(std::make_shared<QVariantMap>());
    views.phone.paint();
    for (auto _ : state) {
        tab->commitData();
        views.phone.paint();
    }
    tab->dispose();
}
BENCHMARK(BM_AboutTabFillAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
