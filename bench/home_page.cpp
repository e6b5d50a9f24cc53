// The home page under the main screen on a 360 x 640 point phone stage at two pixels per point,
// with eight home sections, ten news for the home page and twenty root sections whose pictures
// are in the image cache, for a signed-in guest (every section shows). A data commit of the main
// screen (a profile answer, a city change) with the repaint that follows must fit half a 60 Hz
// frame; every frame of a swipe between the tabs must fit a whole one.
#include "common/utils/Device.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/MainScreen.h"
#include "data/Place.h"
#include "data/User.h"
#include "models/ClientModel.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TouchPhase.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ValidationQueue.h"
#include "support/OffscreenBenchmarks.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"

#include <QGraphicsScene>
#include <QJsonArray>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr qreal SCALE = 2;
constexpr qreal WIDTH = 360;
constexpr qreal HEIGHT = 640;
constexpr int ROOT_SECTIONS = 20;
constexpr int HOME_NEWS = 10;
constexpr double FRAME = 1.0 / 60;

QString picture(int number)
{
    return QStringLiteral("http://127.0.0.1:9/pictures/%1.png").arg(number);
}

QJsonObject homeData()
{
    QJsonObject images, imagesData, sections, elements;
    QJsonArray root, news, presents;
    const auto addPicture = [&](const QString& id, int number, int width, int height) {
        images.insert(id, picture(number));
        imagesData.insert(id, QJsonObject{{"width", width}, {"height", height}});
    };
    for (int i = 0; i < ROOT_SECTIONS; ++i) {
        const QString id = QString::number(100 + i);
        addPicture("s" + id, i, 240, 240);
        sections.insert(id, QJsonObject{{"id", id}, {"name", "Section " + id}, {"preview", "s" + id}});
        root.append(id);
    }
    for (int i = 0; i < HOME_NEWS; ++i)
        news.append(QJsonObject{
            {"id", QString::number(i)}, {"name", QStringLiteral("News %1").arg(i)}, {"showOnMainPage", "Y"}});
    for (int i = 0; i < 4; ++i) {
        const QString id = QString::number(900 + i);
        addPicture("p" + id, 50 + i, 200, 200);
        elements.insert(
            id, QJsonObject{
                    {"id", id}, {"name", "Gift " + id}, {"lPrice", 100 * (i + 1)}, {"preview", "p" + id}});
        presents.append(id);
    }
    for (const char* banner : {"first", "share", "auth", "birthday", "loyalty"})
        addPicture(banner, 70 + int(images.size()), 600, 300);
    const auto section = [](const char* type, const char* standard = "") {
        return QJsonObject{{"id", type}, {"title", type}, {"standard", standard}};
    };
    return {
        {"jsonVersion", 2},
        {"settings", QJsonObject{{"LOYALTY_SYSTEM_ENABLED", "Y"}, {"MODE_OVENLARK_CLUB_AUTH_ENABLED", "Y"}}},
        {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "rub"}}}},
        {"images", images},
        {"imagesData", imagesData},
        {"news", news},
        {"mainContent",
         QJsonArray{section("news"), section("auth", "auth"), section("myLoyalties", "loyalty"),
                    section("presents"), section("firstPresent", "first"), section("menu"),
                    section("share", "share"), section("birthday", "birthday")}},
        {"menu", QJsonObject{{"root", QJsonObject{{"id", "root"}, {"sectionsAsArray", root}}},
                             {"sections", sections},
                             {"elements", elements},
                             {"presents", QJsonObject{{"elementsAsArray", presents}}}}}};
}

// Every picture of the data in the image cache, as after a first visit.
void cachePictures(const QJsonObject& data)
{
    const QJsonObject images = data.value("images").toObject();
    int hue = 0;
    for (auto it = images.begin(); it != images.end(); ++it) {
        QImage image(480, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((hue += 37) % 360, 120, 220));
        common::CacheManager::addBitmap(it.value().toString(), image);
    }
}

struct Home
{
    Home() : stage(QSizeF(WIDTH, HEIGHT)), image(QSize(WIDTH * SCALE, HEIGHT * SCALE), QImage::Format_RGB32)
    {
        platform::FrameClock::instance().setDrivenByHand(true);
        stage.setScaleFactor(SCALE);
        stage.setColor(Qt::white);
        common::Device::initStage(int(WIDTH), int(HEIGHT));
        app::AppJson::addTranslations();
        common::LocaleManager::setLocale(QStringLiteral("en_US"));
        theme = std::make_unique<app::AppTheme>();
        const QJsonObject data = homeData();
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(data);
        cachePictures(data);
        app::User::setIsAuthed(true);
        app::ClientModel client;
        client.loyalties = 250;
        app::User::setClient(client);
        screen = new app::MainScreen;
        screen->setSize(WIDTH, HEIGHT);
        stage.addChild(screen);
        advance(1);
    }

    ~Home()
    {
        screen->dispose();
        platform::FrameClock::instance().setDrivenByHand(false);
    }

    void paint()
    {
        platform::ValidationQueue::instance().validateAll();
        QPainter painter(&image);
        stage.graphicsScene()->render(&painter, QRectF(image.rect()), QRectF(0, 0, WIDTH, HEIGHT));
    }

    void advance(double seconds)
    {
        for (double done = 0; done < seconds; done += FRAME) {
            platform::FrameClock::instance().advance(FRAME);
            paint();
        }
    }

    void touch(platform::TouchPhase phase, qreal x, qint64 time)
    {
        stage.touches().process(0, phase, QPointF(x, 400), time);
    }

    platform::Stage stage;
    QImage image;
    std::unique_ptr<app::AppTheme> theme;
    app::MainScreen* screen = nullptr;
};

void BM_HomeCommitAndRepaint(benchmark::State& state)
{
    Home home;
    for (auto _ : state) {
        home.screen->commitData();
        home.paint();
        benchmark::DoNotOptimize(home.image.constBits());
    }
}
BENCHMARK(BM_HomeCommitAndRepaint)->Unit(benchmark::kMillisecond);

// One iteration is one frame of a swipe from the home tab to the about tab and back: the
// finger's moves (the first of each swipe brings the other page in), then the pages' glide
// after the release, each with its repaint. The slowest frame is reported as well.
void BM_SwipeFrame(benchmark::State& state)
{
    Home home;
    constexpr int MOVES = 12;
    constexpr int GLIDE = int(app::MainScreen::SWIPE_SECONDS / FRAME) + 2;
    constexpr qreal STEP = 18;
    int frame = 0;
    bool towardsAbout = true;
    qint64 time = 1000;
    qreal x = 0;
    double slowest = 0;
    int pageChanges = 0;
    home.screen->navigator()->addEventListener(platform::Event::CHANGE, home.screen,
                                               [&pageChanges](platform::Event&) { ++pageChanges; });
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        const int phase = frame % (MOVES + GLIDE);
        if (phase == 0) {
            x = towardsAbout ? 300 : 60;
            home.touch(platform::TouchPhase::Began, x, time);
        }
        if (phase < MOVES) {
            x += towardsAbout ? -STEP : STEP;
            home.touch(platform::TouchPhase::Moved, x, time += 16);
        } else if (phase == MOVES) {
            // A quick release: the swipe moves on to the next page.
            home.touch(platform::TouchPhase::Ended, x, time += 16);
        }
        platform::FrameClock::instance().advance(FRAME);
        home.paint();
        benchmark::DoNotOptimize(home.image.constBits());
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        if (++frame % (MOVES + GLIDE) == 0)
            towardsAbout = !towardsAbout;
    }
    state.counters["slowest_ms"] = slowest;
    // Every swipe moved on: the frames measured are those of real page changes.
    state.counters["swipes"] = double(frame / (MOVES + GLIDE));
    state.counters["page_changes"] = pageChanges;
}
BENCHMARK(BM_SwipeFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
