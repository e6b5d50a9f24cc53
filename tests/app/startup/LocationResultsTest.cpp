/*
 * Checks what follows from a location result: an alert when the permission is refused, a change to
 * the user's stored location, and a call to the active screen. The fixture builds the chain by
 * hand, with the screen stack and the alerts handed to the object under test. Events from the
 * alerts end up as operation names in a list. The user and the device platform are static, and
 * each result is handed over directly instead of coming from a real device.
 */
#include "app/startup/LocationResults.h"

#include "controls/ShellScreenKit.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/utils/Device.h"
#include "common/utils/managers/GpsManager.h"
#include "controls/screens/BaseScreen.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Drawers.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/TestScreen.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

namespace {

using common::GpsManager;

// A base screen that keeps the location results it is handed.
class LocatingScreen : public app::BaseScreen
{
    Q_OBJECT
public:
    // Keeps every result in order, so a test can tell both how many came and what they held.
    void gpsManager_eventHandler(const QJsonObject& result) override { results.append(result); }
    QList<QJsonObject> results;
};

class LocationResultsTest : public testing::Test
{
protected:
    // The location object takes the stack and the alerts, so it has to stay declared below them.
    // The alert listener touches the list of heard operations only when an event arrives, long
    // after all members exist.
    LocationResultsTest()
        : navigator(new common::ClStackScreenNavigator), drawers(new platform::Drawers),
          screens(navigator, drawers, [](platform::Event&) {}), alerts([this](platform::Event& event) {
              heard.append(event.data().toMap().value("operation").toString());
          }),
          location(screens, alerts)
    {
        navigator->addScreen("loadScreen", testkit::TestScreen::factory("loadScreen"));
        navigator->addScreen("orderCourierScreen", [] { return new LocatingScreen; });
        drawers->setContent(navigator);
        kit.stage.add(drawers);
    }
    ~LocationResultsTest() override { app::User::reset(); }

    static QJsonObject result(const QString& method, const QString& outcome, const QJsonObject& position = {})
    {
        QJsonObject object = position;
        // The method and the result are added to a copy of the position, so one object carries
        // both, as the handler expects.
        object.insert("method", method);
        object.insert("result", outcome);
        return object;
    }

    QList<common::AlertPopup*> alertsOpen()
    {
        return platform::PopUpManager::forStage(&kit.stage.stage())->popUpsOf<common::AlertPopup>();
    }

    ShellScreenKit kit;
    common::ClStackScreenNavigator* navigator;
    platform::Drawers* drawers;
    app::ScreenStack screens;
    app::ShellAlerts alerts;
    app::LocationResults location;
    QStringList heard;
};

TEST_F(LocationResultsTest, ARefusedPermissionAsksTheGuestWithTheButtonsOfThePlatform)
{
    // The platform code decides the number of buttons: one for and, two for ios. The ios row has
    // to stay last, because the tap after the loop needs an alert with a second button.
    const struct
    {
        const char* platform;
        int buttons;
    } rows[] = {{"and", 1}, {"ios", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.platform);
        platform::DeviceInfo phone;
        phone.platformCode = row.platform;
        common::Device::setPlatform(phone);
        location.gpsManager_eventHandler(
            result(GpsManager::method_gps_permishions_check, GpsManager::result_false));
        // The stage is brought up to date before the alert's button group is searched for.
        kit.stage.validate();
        ASSERT_FALSE(alertsOpen().isEmpty());
        // The alerts of earlier rows are not closed, so the newest is taken from the end of the
        // list.
        common::AlertPopup* alert = alertsOpen().last();
        EXPECT_TRUE(alert->title().isNull());
        const QList<platform::ButtonGroup*> groups = below<platform::ButtonGroup>(alert);
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups.first()->numButtons(), row.buttons);
    }
    // The alert's buttons reach the controller.
    testkit::tap(below<platform::ButtonGroup>(alertsOpen().last()).first()->buttonAt(1));
    EXPECT_EQ(heard, QStringList{"GRANT"});
    // Holds if there is no latitude at all or if it is 90; any other value would mean that the
    // refusal had stored a position.
    EXPECT_FALSE(app::User::location().contains("latitude") && app::User::location().value("latitude") != 90);
}

TEST_F(LocationResultsTest, KeepsTheFirstPositionAndHandsEveryResultToTheActiveBaseScreen)
{
    // This screen is not a base screen and cannot take results, yet the position below must still
    // be stored for the user.
    screens.push("loadScreen", platform::ScreenTransition::none());
    const QJsonObject position = result(GpsManager::method_gps_update, GpsManager::result_success,
                                        {{"latitude", 55.75}, {"longitude", 37.62}});
    location.gpsManager_eventHandler(position);
    EXPECT_EQ(app::User::location().value("latitude").toDouble(), 55.75);

    screens.push("orderCourierScreen", platform::ScreenTransition::none());
    auto* screen = qobject_cast<LocatingScreen*>(screens.activeScreen());
    const QJsonObject none = result(GpsManager::method_gps_last_location, GpsManager::result_false);
    // A failed result without coordinates: afterwards the stored location has no latitude, so
    // 55.75 from the step before is gone.
    location.gpsManager_eventHandler(none);
    EXPECT_FALSE(app::User::location().contains("latitude"));
    // One result, not two: the position that came before this screen was pushed is not sent again.
    ASSERT_EQ(screen->results.size(), 1);
    // The screen gets the object unchanged, even though the result is a failure.
    EXPECT_EQ(screen->results.first(), none);
}

} // namespace

#include "LocationResultsTest.moc"
