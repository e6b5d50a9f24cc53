/*
 * Drives the pickup point screen through taps and a clock moved by hand, then reads the outcome
 * back from markers, labels, rows and the stored user data. One fixture puts the screen into a
 * bare navigator with a made-up menu; the other starts the whole shell to see where the choice
 * leads. App, User, Place, MapTileSource and MainDispatcher hold static state, so it is set up
 * before a screen opens and cleared afterwards. The city and a stored point have to be in place
 * before the screen is built, while a location may also arrive later and then shows in the next
 * fill of the list.
 */
#include "controls/screens/DeliveryPointScreen.h"

#include "../../app/ShellFixture.h"
#include "../ShellScreenKit.h"
#include "DemoServer.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/GpsManager.h"
#include "controls/components/DeliveryPointDetails.h"
#include "controls/fragments/DeliveryPointFragment.h"
#include "controls/renderers/DeliveryPointRenderer.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocationService.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/map/MapMarker.h"
#include "platform/map/MapView.h"
#include "platform/map/TileLayer.h"
#include "platform/map/WebMercator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/PanelScreen.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/ToggleButton.h"
#include "platform/toolkit/ValidationQueue.h"
#include "support/HandClock.h"
#include "support/TestScreen.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/Assets.h"
#include "utils/MainDispatcher.h"
#include "utils/MapTileSource.h"
#include "values/Screens.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using app::DeliveryPointScreen;
using app::Place;
using app::User;
using platform::MapMarker;
using platform::WebMercator;

// The name and address are translation keys, not text. For p1 the key name_p1 leads to "Пункт p1"
// in the menu's ru_RU table, and that is what the labels are expected to show.
QJsonObject point(const QString& id, const QString& cityId, double latitude, double longitude)
{
    return {{"id", id},
            {"cityId", cityId},
            {"name", "name_" + id},
            {"address", "address_" + id},
            {"latitude", latitude},
            {"longitude", longitude},
            {"isSelfPoint", true}};
}

// City 1: three points around the Kremlin and one at 0/0; city 2: one point; city 3: two
// points on one spot; city 4: only the point at 0/0; city 5: twelve points in a row.
QJsonObject menu()
{
    QJsonArray points{point("p1", "1", 55.7520, 37.6175), point("p2", "1", 55.7560, 37.6080),
                      point("p3", "1", 55.7480, 37.6250), point("p0", "1", 0, 0),
                      point("t1", "2", 59.4370, 24.7536), point("s1", "3", 55.0, 37.0),
                      point("s2", "3", 55.0, 37.0),       point("z1", "4", 0, 0)};
    // Gives r0 to r11 with latitudes 55.70 to 55.81, so a point's number is also its row index in
    // city 5. The scrolling test relies on that.
    for (int i = 0; i < 12; ++i)
        points.append(point("r" + QString::number(i), "5", 55.70 + i * 0.01, 37.60));
    QJsonObject names;
    // The translations are built from the finished array, so a point added above gets its two
    // texts without further work.
    for (const QJsonValue entry : points) {
        const QString id = entry["id"].toString();
        names.insert("name_" + id, "Пункт " + id);
        names.insert("address_" + id, "Улица " + id + ", 1");
    }
    return {{"cities", QJsonArray{QJsonObject{{"id", 1}, {"name", "city_1"}}}},
            {"points", points},
            {"translates", QJsonObject{{"ru_RU", names}}}};
}

QPointF worldOf(const QJsonObject& point)
{
    // The longitude goes first here, the reverse of the order in point() and locateGuest().
    // Swapped values would still compile and give a wrong place.
    return WebMercator::toWorld(point["longitude"].toDouble(), point["latitude"].toDouble());
}

QStringList listedIds(const DeliveryPointScreen* screen)
{
    QStringList ids;
    for (const QJsonValue entry : screen->points())
        ids.append(entry["id"].toString());
    return ids;
}

// The list's row, laid out as it is about to be painted.
app::DeliveryPointRenderer* row(const DeliveryPointScreen* screen, int index)
{
    // Changes to the list are laid out through the queue, so a test that has just switched tabs or
    // tapped would otherwise read rows from before the change. The result is null when there is no
    // such renderer, hence the null checks in the tests.
    platform::ValidationQueue::instance().validateAll();
    return qobject_cast<app::DeliveryPointRenderer*>(screen->list()->rendererAt(index));
}

// Hosts the screen in a 360 by 640 navigator without the rest of the shell. A test prepares the
// user with storePoint() or locateGuest(), calls open(), and then advances the clock itself, as
// delays and animations are measured on it.
class DeliveryPointScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        app::App::setCredentialStore(std::make_unique<platform::MemoryCredentialStore>());
        // Each test has a file of its own, as tests run side by side.
        app::App::init(QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                       ".json");
        // The path depends on the name given to init, so it can be asked for only from here on. A
        // file left by an interrupted run would otherwise remain beside this test's results.
        QFile::remove(app::App::stateFilePath());
        app::MapTileSource::setUrlTemplate(QStringLiteral(""));
        Place::setData(menu());
        // The handler keeps a pointer to this fixture, so TearDown has to reset the dispatcher
        // before the fixture is destroyed.
        app::MainDispatcher::init(common::CustomEvent::EVENT, [this](const common::CustomEvent& event) {
            dispatched.append(event.data());
        });
        navigator = kit.stage.add(new common::ClStackScreenNavigator);
        navigator->setSize(360, 640);
        navigator->addScreen("below", testkit::TestScreen::factory("below"));
        navigator->addScreen(app::Screens::DELIVERY_POINT, [] { return new DeliveryPointScreen; });
    }
    void TearDown() override
    {
        app::MainDispatcher::reset();
        app::MapTileSource::reset();
        // The file is removed while App can still tell its path, that is, before the reset.
        QFile::remove(app::App::stateFilePath());
        app::App::reset();
    }

    // The screen for the city, as the only screen or over another one.
    DeliveryPointScreen* open(const QString& cityId, bool overAnotherScreen = false)
    {
        app::IdObject city;
        city.id = cityId;
        // The city has to be known before the navigator builds the screen, as it decides which
        // points the list and the map take.
        User::setCity(city);
        if (overAnotherScreen) {
            navigator->resetTo("below");
            navigator->pushScreen(app::Screens::DELIVERY_POINT);
        } else {
            navigator->resetTo(app::Screens::DELIVERY_POINT);
        }
        // This half second counts towards the one second after which a stored point gets selected.
        // A test that advances by another 0.5 therefore reaches the selection exactly.
        clock.advance(0.5);
        auto* screen = qobject_cast<DeliveryPointScreen*>(navigator->activeScreen());
        // The screen's own events are collected from here on. The check that kit.events stays
        // empty means something only because of this call.
        kit.hear(screen);
        return screen;
    }

    // Looks the record up in the menu, so it needs the data from SetUp. Call it before open() to
    // have the point selected by the screen itself.
    static void storePoint(const QString& id) { User::setOrderPoint(Place::getPointById(id)); }
    static void locateGuest(double latitude, double longitude)
    {
        User::setLocation({{"latitude", latitude}, {"longitude", longitude}});
    }

    // The markers showing the selected picture.
    static QStringList selectedMarkers(const DeliveryPointScreen* screen)
    {
        QStringList ids;
        for (const MapMarker* marker : screen->map()->markers())
            if (marker->texture() == app::Assets::mapMarkerSelectedTexture.texture())
                ids.append(marker->id());
        return ids;
    }

    // Declared ahead of the kit, so it is constructed first and destroyed last, and the kit's
    // stage never outlives the clock.
    testkit::HandClock clock;
    ShellScreenKit kit{QStringLiteral("ru_RU")};
    common::ClStackScreenNavigator* navigator = nullptr;
    QList<QVariantMap> dispatched;
};

} // namespace

TEST_F(DeliveryPointScreenTest, TheMapFitsThePointsWithCoordinatesAndShowsThemInTheCard)
{
    DeliveryPointScreen* screen = open("1");
    platform::MapView* map = screen->map();
    EXPECT_EQ(map->size(), QSizeF(360, 640 - 50 - 40));
    EXPECT_EQ(listedIds(screen), (QStringList{"p1", "p2", "p3", "p0"}));
    QStringList marked;
    for (const MapMarker* marker : map->markers())
        marked.append(marker->id());
    EXPECT_EQ(marked, (QStringList{"p1", "p2", "p3"})) << "no marker at 0/0";

    // The corners p2 and p3 enclose p1 as well, so two points are enough for the box. p0 is left
    // out, since 0/0 would stretch it across continents. normalized() keeps width and height
    // positive whichever way the world's axes run.
    const QRectF box =
        QRectF(worldOf(Place::getPointById("p2")), worldOf(Place::getPointById("p3"))).normalized();
    // The tighter side decides, and the factor 0.8 leaves a margin of a tenth of the view at each
    // end of that side.
    EXPECT_DOUBLE_EQ(map->scale(), 0.8 * std::min(360 / box.width(), 550 / box.height()));
    EXPECT_NEAR(map->center().x(), box.center().x(), 1e-6);
    EXPECT_NEAR(map->center().y(), box.center().y(), 1e-6);
    for (const MapMarker* marker : map->markers()) {
        const QPointF centre = testkit::centreOf(marker);
        EXPECT_TRUE(QRectF(0, 90, 360, 550).contains(centre)) << marker->id().toStdString();
    }
    // A label without content holds one space, not an empty string, so the comparisons here and in
    // the other tests need that space.
    EXPECT_EQ(screen->card()->details()->nameLabel()->text(), " ") << "nothing selected";
    EXPECT_EQ(screen->card()->details()->distanceLabel()->text(), " ");
    EXPECT_FALSE(screen->card()->details()->distancePicture()->isVisible());

    // Passes the moment at which a stored point would have been selected, so the empty selection
    // is not just a matter of being early.
    clock.advance(1);
    EXPECT_TRUE(screen->selectedPointId().isEmpty()) << "no stored point, nothing to select";
    testkit::tap(screen->applyButton());
    EXPECT_TRUE(dispatched.isEmpty()) << "apply without a selection does nothing";
    EXPECT_TRUE(User::orderPoint().isEmpty());
}

TEST_F(DeliveryPointScreenTest, PointsOnOneSpotShowAtTheSelectionScaleAndNoMarkerLeavesTheFirstView)
{
    // A single point, or two on one spot, give a box of zero size from which no scale can be
    // derived, so the fixed selection scale applies. City 4 has no usable point at all and falls
    // back to scale 1 at 53/53.
    const struct
    {
        const char* city;
        double scale;
        QPointF centre;
    } rows[] = {
        {"2", DeliveryPointScreen::SELECTION_SCALE, worldOf(Place::getPointById("t1"))},
        {"3", DeliveryPointScreen::SELECTION_SCALE, worldOf(Place::getPointById("s1"))},
        {"4", 1, WebMercator::toWorld(53, 53)},
    };
    // Within this loop row is the table entry and hides the helper function of the same name.
    for (const auto& row : rows) {
        DeliveryPointScreen* screen = open(row.city);
        EXPECT_DOUBLE_EQ(screen->map()->scale(), row.scale) << row.city;
        EXPECT_NEAR(screen->map()->center().x(), row.centre.x(), 1e-6) << row.city;
        EXPECT_NEAR(screen->map()->center().y(), row.centre.y(), 1e-6) << row.city;
    }
    locateGuest(59.43, 24.75);
    DeliveryPointScreen* screen = open("4");
    EXPECT_EQ(screen->map()->center(), WebMercator::toWorld(24.75, 59.43)) << "the guest's place comes first";
}

TEST_F(DeliveryPointScreenTest, TheStoredPointIsSelectedASecondAfterTheBuildAndFlownTo)
{
    demo::DemoServer server;
    // Port 0 lets the system pick a free one, which keeps tests running side by side from
    // colliding.
    ASSERT_NE(server.listen(0), 0);
    app::MapTileSource::setUrlTemplate(server.tileUrlTemplate());
    storePoint("p2");
    DeliveryPointScreen* screen = open("1");
    const double fitted = screen->map()->scale();
    EXPECT_TRUE(screen->selectedPointId().isEmpty());
    // Together with the half second in open() this makes one second, when the selection happens
    // and the flight starts.
    clock.advance(0.5);
    ASSERT_EQ(screen->selectedPointId(), "p2");
    EXPECT_EQ(selectedMarkers(screen), QStringList{"p2"});
    EXPECT_EQ(screen->card()->details()->nameLabel()->text(), "Пункт p2");
    EXPECT_EQ(screen->card()->details()->commentLabel()->text(), "Ранее вы выбирали этот адрес");
    // Halfway through the flight the scale lies strictly between both ends, which proves that the
    // map moves gradually instead of jumping.
    clock.advance(0.5);
    EXPECT_LT(screen->map()->scale(), fitted) << "on its way out to the selection's scale";
    EXPECT_GT(screen->map()->scale(), DeliveryPointScreen::SELECTION_SCALE);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(screen->map()->scale(), DeliveryPointScreen::SELECTION_SCALE);
    EXPECT_EQ(screen->map()->center(), worldOf(Place::getPointById("p2")));
    // Tiles arrive over the network and not by the hand clock, so this waits for a condition with
    // a time limit instead of advancing.
    EXPECT_TRUE(testkit::waitUntil([screen] { return screen->map()->tileLayer()->isComplete(); }, 15000));
    kit.stage.savePng("delivery-point-map");

    // A tap on another marker moves the selected picture there.
    testkit::tap(screen->map()->marker("p1"));
    EXPECT_EQ(screen->selectedPointId(), "p1");
    EXPECT_EQ(selectedMarkers(screen), QStringList{"p1"});
    EXPECT_EQ(screen->card()->details()->nameLabel()->text(), "Пункт p1");
    // A tap only selects. The stored point is still p2 until apply is pressed, so p1 gets no
    // comment.
    EXPECT_EQ(screen->card()->details()->commentLabel()->text(), " ") << "the comment marks the stored point";
    clock.advance(1);
    EXPECT_EQ(screen->map()->center(), worldOf(Place::getPointById("p1")));
}

TEST_F(DeliveryPointScreenTest, TheZoomButtonsDoubleAndHalveTheScaleAtOnceWithinTheMapsBounds)
{
    DeliveryPointScreen* screen = open("2");
    const QPointF centre = screen->map()->center();
    // The scale starts at 1/32, the selection scale, and goes to 2/32, back to 1/32 and then to
    // 1/64. The clock is not advanced between taps, so an animated zoom would fail here.
    testkit::tap(screen->zoomInButton());
    EXPECT_DOUBLE_EQ(screen->map()->scale(), 2.0 / 32);
    testkit::tap(screen->zoomOutButton());
    testkit::tap(screen->zoomOutButton());
    EXPECT_DOUBLE_EQ(screen->map()->scale(), 1.0 / 64);
    EXPECT_EQ(screen->map()->center(), centre);
    // From 1/64 six doublings reach 1, and the last two taps have to leave it there.
    for (int i = 0; i < 8; ++i)
        testkit::tap(screen->zoomInButton());
    EXPECT_DOUBLE_EQ(screen->map()->scale(), 1);
}

TEST_F(DeliveryPointScreenTest, TheListShowsThePointsInTheAccountsOrderAndARowSelectsWithoutScrolling)
{
    // The guest stands on p1, with p3 about 650 m away and p2 about 740 m. Sorting by distance
    // would put p3 before p2, so the expected order tells the two apart.
    locateGuest(55.7520, 37.6175);
    storePoint("p3");
    DeliveryPointScreen* screen = open("1");
    clock.advance(1);
    testkit::tap(screen->tabBar()->tabAt(DeliveryPointScreen::TAB_LIST));
    ASSERT_EQ(screen->currentTab(), DeliveryPointScreen::TAB_LIST);
    EXPECT_TRUE(screen->list()->isVisible());
    EXPECT_FALSE(screen->map()->isVisible());
    EXPECT_FALSE(screen->card()->isVisible());
    EXPECT_EQ(listedIds(screen), (QStringList{"p1", "p2", "p3", "p0"})) << "not nearest first";
    // Distances belong to the screen's copies of the points. Written into the menu's records, they
    // would also end up in the stored order point.
    EXPECT_FALSE(Place::points()[0].toObject().contains("distance")) << "the menu data keeps its records";

    app::DeliveryPointRenderer* nearest = row(screen, 0);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->details()->distanceLabel()->text(), "0м");
    EXPECT_FALSE(nearest->details()->showsComment());
    EXPECT_EQ(nearest->height(), app::DeliveryPointRenderer::HEIGHT_WITHOUT_COMMENT);
    app::DeliveryPointRenderer* stored = row(screen, 2);
    EXPECT_TRUE(stored->isSelected());
    EXPECT_TRUE(stored->details()->showsComment());
    EXPECT_EQ(stored->height(), app::DeliveryPointRenderer::HEIGHT_WITH_COMMENT);
    // The highlight fades in and out, so its alpha is compared only after the fade has had time to
    // finish.
    clock.advance(0.3);
    EXPECT_DOUBLE_EQ(stored->selectionBackground()->alpha(), app::DeliveryPointRenderer::SELECTED_ALPHA);
    kit.stage.savePng("delivery-point-list");

    testkit::tap(row(screen, 1));
    EXPECT_EQ(screen->selectedPointId(), "p2");
    EXPECT_FALSE(row(screen, 2)->isSelected());
    clock.advance(0.3);
    EXPECT_DOUBLE_EQ(row(screen, 2)->selectionBackground()->alpha(), 0);

    testkit::tap(screen->tabBar()->tabAt(DeliveryPointScreen::TAB_MAP));
    // The selection was made while the map was hidden, so this shows that markers and card follow
    // a choice made in the list.
    EXPECT_EQ(selectedMarkers(screen), QStringList{"p2"}) << "the earlier selection has its ordinary marker";
    EXPECT_EQ(screen->card()->details()->nameLabel()->text(), "Пункт p2");
}

TEST_F(DeliveryPointScreenTest, ARowTappedAfterALocationResultIsThePointApplyStores)
{
    DeliveryPointScreen* screen = open("1", true);
    clock.advance(1);
    testkit::tap(screen->tabBar()->tabAt(DeliveryPointScreen::TAB_LIST));
    const QStringList shown = listedIds(screen);
    // The guest turns out to stand at the last point of the list.
    locateGuest(55.7480, 37.6250);
    // Calls the handler directly in place of a real location update. Sorting by distance now would
    // move p3 to the top, and a tap on the first row would choose a point other than the one the
    // guest saw there.
    screen->gpsManager_eventHandler({{"method", common::GpsManager::method_gps_update}});
    EXPECT_EQ(listedIds(screen), shown) << "the rows keep their points";

    app::DeliveryPointRenderer* tapped = row(screen, 0);
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->details()->nameLabel()->text(), "Пункт p1");
    testkit::tap(tapped);
    EXPECT_EQ(screen->selectedPointId(), "p1");
    testkit::tap(screen->applyButton());
    EXPECT_EQ(User::orderPoint(), Place::getPointById("p1"));
}

TEST_F(DeliveryPointScreenTest, ALongListScrollsToTheStoredPointButNotToATappedRow)
{
    // The twelfth and last row lies below the visible part, so the list has to scroll to show it.
    storePoint("r11");
    DeliveryPointScreen* screen = open("5");
    clock.advance(1);
    testkit::tap(screen->tabBar()->tabAt(DeliveryPointScreen::TAB_LIST));
    clock.advance(0.5);
    platform::List* list = screen->list();
    EXPECT_EQ(list->selectedIndex(), 11);
    const qreal scrolled = list->verticalScrollPosition();
    EXPECT_GT(scrolled, 0) << "the stored point is brought into view";
    ASSERT_NE(row(screen, 11), nullptr);
    // Row 8 is in view along with row 11, so the tap needs no scrolling, and the position has to
    // stay exactly as it was.
    testkit::tap(row(screen, 8));
    clock.advance(0.5);
    EXPECT_EQ(screen->selectedPointId(), "r8");
    EXPECT_EQ(list->verticalScrollPosition(), scrolled);
}

TEST_F(DeliveryPointScreenTest, ALocationUpdateShowsInTheDistancesOfTheNextFill)
{
    storePoint("p1");
    DeliveryPointScreen* screen = open("1");
    clock.advance(1);
    EXPECT_EQ(screen->card()->details()->distanceLabel()->text(), " ");
    locateGuest(55.7520, 37.6175 + 0.01);
    screen->gpsManager_eventHandler({{"method", common::GpsManager::method_gps_update}});
    testkit::tap(screen->tabBar()->tabAt(DeliveryPointScreen::TAB_LIST));
    ASSERT_EQ(listedIds(screen), (QStringList{"p1", "p2", "p3", "p0"}));
    // The guest is at 55.7520/37.6275 and p3 at 55.7480/37.6250. That is about 445 m north to
    // south and 156 m east to west, together roughly 471 m.
    EXPECT_EQ(row(screen, 2)->details()->distanceLabel()->text(), "471м");
    EXPECT_TRUE(row(screen, 2)->details()->distancePicture()->isVisible());
}

TEST_F(DeliveryPointScreenTest, ApplyStoresTheSelectedPointAndTellsTheShell)
{
    storePoint("p1");
    DeliveryPointScreen* screen = open("1", true);
    ASSERT_EQ(static_cast<platform::PanelScreen*>(screen)->header()->leftItems().size(), 1)
        << "the back button, over another screen";
    // Lets the delayed selection of p1 and its flight finish. Otherwise the marker would still be
    // moving under the tap, and the late selection could replace p3.
    clock.advance(2);
    testkit::tap(screen->map()->marker("p3"));
    testkit::tap(screen->applyButton());

    EXPECT_EQ(User::orderPoint(), Place::getPointById("p3")) << "the account's record, without the distance";
    QFile file(app::App::stateFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(file.readAll()).object()["orderPoint"].toObject()["id"], "p3");
    // Exactly one event is expected, so neither the automatic selection nor the tap on the marker
    // may dispatch anything.
    ASSERT_EQ(dispatched.size(), 1);
    EXPECT_EQ(dispatched.first().value("screen"), app::Screens::DELIVERY_POINT);
    EXPECT_EQ(dispatched.first().value("operation"), "APPLY");
    EXPECT_TRUE(kit.events.isEmpty()) << "nothing goes out on the screen itself";

    screen = open("1");
    EXPECT_TRUE(static_cast<platform::PanelScreen*>(screen)->header()->leftItems().isEmpty())
        << "the only screen has no back button";
}

namespace {

// The whole app of an edition that takes self-pickup before the account, on a phone whose
// location comes from a recording near the demo's points.
class DeliveryPointShellTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        platform::DeviceProfile::set(platform::DeviceProfile::Kind::Android);
        // The factory has to be in place before start() brings up the app, so that the app takes
        // its location from the recording.
        platform::DeviceServices::setLocationServiceFactory([] {
            return platform::LocationService::createSimulation(
                QStringLiteral(":/demo/fixtures/device/near-points.nmea"), 300);
        });
    }
    void TearDown() override
    {
        // The app is taken down first, while the services it uses are still in place, and only
        // then are those reset.
        ShellFixture::TearDown();
        platform::DeviceServices::reset();
    }
};

} // namespace

TEST_F(DeliveryPointShellTest, AtStartThePointScreenStandsAloneAndItsChoiceLeadsToTheMainScreen)
{
    start("test.pickup");
    ASSERT_TRUE(waitForScreen(app::Screens::DELIVERY_POINT));
    auto* screen = activeScreen<DeliveryPointScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(static_cast<platform::PanelScreen*>(screen)->header()->leftItems().isEmpty());
    EXPECT_EQ(screen->map()->markers().size(), 6) << "every city's points but the one at 0/0";
    // The list is opened only once a location is known, because distances show up when the list is
    // filled and not in rows already there.
    ASSERT_TRUE(testkit::waitUntil([] { return Place::isKnownLocation(User::location()); }));

    testkit::tap(screen->tabBar()->tabAt(DeliveryPointScreen::TAB_LIST));
    // The row is looked up by id, since the demo data decides its position. A missing id gives -1,
    // which stops the test before it is used as an index.
    const int m1 = int(listedIds(screen).indexOf("m1"));
    ASSERT_GE(m1, 0);
    app::DeliveryPointRenderer* nearest = row(screen, m1);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->details()->nameLabel()->text(), "Тверская");
    EXPECT_EQ(nearest->details()->distanceLabel()->text(), "193м");
    testkit::tap(nearest);
    testkit::tap(screen->applyButton());

    ASSERT_TRUE(waitForScreen(app::Screens::MAIN));
    EXPECT_EQ(stateFile().value("orderPoint").toObject().value("id"), "m1");
}
