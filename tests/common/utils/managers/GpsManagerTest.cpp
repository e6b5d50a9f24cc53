/*
 * Drives the static GpsManager from the permission check through the last known position to
 * running updates, with a recorded track standing in for a receiver. The fixture installs an
 * Android profile, a fresh simulated permission system and a recording, then gathers what the
 * manager reports to its callback listener in one list. Tests read that list by arrival order: the
 * permission answer comes first, positions after it. Answers may arrive through the event loop, so
 * a test waits for a total count, or pumps pending events to show that nothing more came.
 */
#include "common/utils/managers/GpsManager.h"

#include "common/utils/Device.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/SimulatedPermissionChecker.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

using common::GpsManager;
using platform::DeviceServices;
using platform::Permission;
using platform::PermissionStatus;
using platform::SimulatedPermissionChecker;

namespace {

const QString WALK = OVL_FIXTURES_DIR "/device/walk.nmea";

// The manager, the device services and the permission checker hold static state, so it is reset
// both before and after a test; a test that changes the profile or the factory needs no cleanup of
// its own.
class GpsManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        platform::DeviceProfile::set(platform::DeviceProfile::Kind::Android);
        // Follows the profile change so that nothing Device holds from an earlier profile carries
        // over; the desktop test repeats the same pair of calls.
        common::Device::reset();
        SimulatedPermissionChecker::resetSystem();
        useRecording(WALK);
        GpsManager::reset();
        // The listener holds a pointer to this fixture, so the manager must not report through it
        // once the fixture is gone.
        GpsManager::callbackListener = [this](const QJsonObject& result) { results.append(result); };
    }

    void TearDown() override
    {
        GpsManager::reset();
        DeviceServices::reset();
        SimulatedPermissionChecker::resetSystem();
        platform::DeviceProfile::reset();
        common::Device::reset();
    }

    void useRecording(const QString& file)
    {
        // The factory runs after this method has returned, so it keeps its own copy of the file
        // name.
        DeviceServices::setLocationServiceFactory(
            [file] { return platform::LocationService::createSimulation(file, 300); });
    }

    // The count is the total since the test began, not the number of new answers. The wait runs
    // the event loop for up to 8000 ms and ends early once the list is long enough; more answers
    // than asked for also pass.
    bool waitForResults(qsizetype count)
    {
        return QTest::qWaitFor([&] { return results.size() >= count; }, 8000);
    }

    // Lets every answer already on its way arrive.
    static void settle()
    {
        // Several rounds give an answer that is posted while another event is handled the chance
        // to come through as well.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QList<QJsonObject> results;
};

QJsonObject outcome(const QString& method, const QString& result)
{
    return {{"method", method}, {"result", result}};
}

} // namespace

TEST_F(GpsManagerTest, GrantedPermissionStartsOnceThenReportsPositions)
{
    // The flag stays false until init has looked, even though the system already grants the
    // permission.
    EXPECT_FALSE(GpsManager::permissionGrated());
    GpsManager::init();
    // No event loop has run yet: with the permission already granted, init reports it before
    // returning.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0], outcome(GpsManager::method_gps_permishions_check, GpsManager::result_success));
    EXPECT_TRUE(GpsManager::permissionGrated());
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), 0);

    // The last known position is the recording's first fix, and reads like an update.
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results[1]["method"], GpsManager::method_gps_update);
    EXPECT_EQ(results[1]["result"], GpsManager::result_success);
    EXPECT_DOUBLE_EQ(results[1]["latitude"].toDouble(), 59.437);
    EXPECT_DOUBLE_EQ(results[1]["longitude"].toDouble(), 24.7453);
    EXPECT_EQ(results[1]["provider"], "nmea");
    // QJsonObject returns its keys sorted, so the expected list is alphabetical; comparing the
    // whole list also catches a field too many.
    EXPECT_EQ(results[1].keys(), QStringList({"accuracy", "altitude", "bearing", "latitude", "longitude",
                                              "method", "provider", "result", "speed", "time"}));

    GpsManager::start();
    ASSERT_TRUE(waitForResults(3));
    EXPECT_EQ(results[2]["method"], GpsManager::method_gps_update);
    // Strictly greater than the first fix in both directions, so a repeat of the last known
    // position would not pass as a new update.
    EXPECT_GT(results[2]["latitude"].toDouble(), 59.437);
    EXPECT_GT(results[2]["longitude"].toDouble(), 24.7453);

    GpsManager::stop();
    // Counted after stop, so a late update cannot blur the check: a second init with the
    // permission already reported adds neither a permission answer nor a position.
    const qsizetype reported = results.size();
    GpsManager::init();
    settle();
    EXPECT_EQ(results.size(), reported);
}

TEST_F(GpsManagerTest, FirstRunAsksAndReportsTheGrantOnce)
{
    SimulatedPermissionChecker::setSystemStatus(Permission::Location, PermissionStatus::NotDetermined);
    GpsManager::init();
    // The guest has not answered yet, so init has shown the request but has nothing to report.
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), 1);

    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results[0], outcome(GpsManager::method_gps_permishions_check, GpsManager::result_success));
    EXPECT_EQ(results[1]["method"], GpsManager::method_gps_update);
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), 1);
}

TEST_F(GpsManagerTest, RefusalIsReportedAndAskedAgainOnTheNextInit)
{
    SimulatedPermissionChecker::setSystemStatus(Permission::Location, PermissionStatus::NotDetermined);
    SimulatedPermissionChecker::setGuestAnswer(Permission::Location, false);
    GpsManager::init();
    ASSERT_TRUE(waitForResults(1));
    // Compares the whole list, which also shows that no position follows a refusal.
    EXPECT_EQ(results, QList{outcome(GpsManager::method_gps_permishions_check, GpsManager::result_false)});

    GpsManager::start();
    settle();
    EXPECT_EQ(results.size(), 1);
    EXPECT_FALSE(GpsManager::permissionGrated());

    GpsManager::init();
    ASSERT_TRUE(waitForResults(2));
    EXPECT_EQ(results[1], outcome(GpsManager::method_gps_permishions_check, GpsManager::result_false));
    // One request for each init: the first refusal does not stop the second from asking.
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), 2);
}

TEST_F(GpsManagerTest, NothingHappensOnAPermissionErrorOrWithoutALocationService)
{
    SimulatedPermissionChecker::setSystemStatus(Permission::Location, PermissionStatus::Error);
    GpsManager::init();
    settle();
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), 0);

    SimulatedPermissionChecker::resetSystem();
    // A factory that returns null stands for a device without location services. The permission is
    // still recorded as granted, but not even the permission answer is reported.
    DeviceServices::setLocationServiceFactory([] { return nullptr; });
    GpsManager::init();
    GpsManager::start();
    settle();
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(GpsManager::permissionGrated());
}

TEST_F(GpsManagerTest, NoKnownPositionIsReportedAsAMissingLastLocation)
{
    // An empty recording holds no fix. The file is deleted when this object goes out of scope, so
    // it has to live until the wait is over.
    QTemporaryFile empty;
    ASSERT_TRUE(empty.open());
    useRecording(empty.fileName());
    GpsManager::init();
    ASSERT_TRUE(waitForResults(2));
    // Entry 0 is the permission answer. The missing position comes under its own method name, not
    // as a failed update.
    EXPECT_EQ(results[1], outcome(GpsManager::method_gps_last_location, GpsManager::result_false));
}

TEST_F(GpsManagerTest, ADesktopNeitherAsksNorStarts)
{
    platform::DeviceProfile::set(platform::DeviceProfile::Kind::Desktop);
    common::Device::reset();
    SimulatedPermissionChecker::setSystemStatus(Permission::Location, PermissionStatus::NotDetermined);
    GpsManager::init();
    // Tries both states that lead to a report on Android: one that would ask and one that would
    // start at once.
    SimulatedPermissionChecker::setSystemStatus(Permission::Location, PermissionStatus::Granted);
    GpsManager::init();
    GpsManager::start();
    settle();
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), 0);
    EXPECT_TRUE(results.isEmpty());
}
