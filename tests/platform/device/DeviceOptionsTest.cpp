/*
 * Feeds command lines to the device options and checks which services the factories then make. The
 * helper parses the arguments and applies them, which changes state of the whole process: the
 * service factories, the simulated permissions and the device profile. The tests then create
 * services through DeviceServices, as that is where the effect shows. The fixture puts all three
 * back after each test.
 */
#include "platform/device/DeviceOptions.h"

#include "platform/device/DeviceProfile.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocalPushService.h"
#include "platform/device/SimulatedPermissionChecker.h"

#include <QCommandLineParser>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::DeviceOptions;
using platform::DeviceServices;
using platform::Permission;
using platform::PermissionStatus;
using platform::SimulatedPermissionChecker;

namespace {

const QString WALK = OVL_FIXTURES_DIR "/device/walk.nmea";

class DeviceOptionsTest : public testing::Test
{
protected:
    void TearDown() override
    {
        DeviceServices::reset();
        SimulatedPermissionChecker::resetSystem();
        platform::DeviceProfile::reset();
    }

    // Returns the text of the problem, or an empty string when the options were applied. The
    // parser takes the first entry for the program's name, so one is put before the arguments.
    QString apply(const QStringList& arguments)
    {
        QCommandLineParser parser;
        DeviceOptions::addTo(parser);
        EXPECT_TRUE(parser.parse(QStringList{"ovenlark"} + arguments)) << qPrintable(parser.errorText());
        return DeviceOptions::apply(parser);
    }
};

} // namespace

TEST_F(DeviceOptionsTest, OptionsPutTheStandInsInPlace)
{
    // The recording also serves as the scan picture: support is all that is asked of the scanner
    // here, and no frame is read.
    ASSERT_EQ(apply({"--nmea-file", WALK, "--scan-picture", WALK, "--deny-permission", "camera"}), "");
    EXPECT_NE(DeviceServices::createLocationService(), nullptr);
    EXPECT_TRUE(DeviceServices::createCodeScanner()->isSupported());
    // No push option was given and the profile is not a phone's, so there is no push service.
    EXPECT_EQ(DeviceServices::createPushService(), nullptr);
    const auto permissions = DeviceServices::createPermissionChecker();
    EXPECT_EQ(permissions->check(Permission::Camera), PermissionStatus::Denied);
    // Only the named permission is denied; the other one stays granted.
    EXPECT_EQ(permissions->check(Permission::Location), PermissionStatus::Granted);
}

TEST_F(DeviceOptionsTest, ACameraPictureIsWhatThePhotoCameraTakes)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("photo.png");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(file));
    ASSERT_EQ(apply({"--camera-picture", file}), "");
    const auto camera = DeviceServices::createCameraCapture();
    QSignalSpy captured(camera.get(), &platform::CameraCapture::captured);
    camera->capture();
    ASSERT_TRUE(captured.wait(1000));
    EXPECT_EQ(captured[0][0].value<QImage>().pixel(5, 5), QColor(Qt::yellow).rgb());
    // A path without a file is refused with a message.
    EXPECT_NE(apply({"--camera-picture", folder.filePath("none.png")}), "");
}

TEST_F(DeviceOptionsTest, APhoneProfileIsServedByTheLocalPushServiceWithoutASocket)
{
    ASSERT_EQ(apply({}), "");
    // The profile is set after the options were applied, so the choice of push service is made
    // when the service is created.
    platform::DeviceProfile::set(platform::DeviceProfile::Kind::Ios);
    const auto push = DeviceServices::createPushService();
    auto* local = dynamic_cast<platform::LocalPushService*>(push.get());
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->socketPath().isEmpty());
}

TEST_F(DeviceOptionsTest, PushSocketServiceDeliversTheOpenedNotificationAfterStart)
{
    QTemporaryDir folder;
    const QString socket = folder.filePath("push");
    ASSERT_EQ(apply({"--push-socket", socket, "--push-opened", R"({"documentType": 1, "params": 3})"}), "");
    const auto push = DeviceServices::createPushService();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(static_cast<platform::LocalPushService*>(push.get())->socketPath(), socket);
    // The spy is attached after the service exists and still sees the signal, so the notification
    // is not sent during creation but later, from the event loop.
    QSignalSpy opened(push.get(), &platform::PushService::notificationOpened);
    ASSERT_TRUE(opened.wait(1000));
    // The second value is the foreground flag: the app was not in front when the notification was
    // opened.
    EXPECT_EQ(opened[0], QVariantList({R"({"documentType": 1, "params": 3})", false}));
}

TEST_F(DeviceOptionsTest, ProblemsChangeNothing)
{
    // Each row has one fault: a missing file, a recording without a fix, an unknown permission,
    // and an opened notification without a socket.
    const QStringList refused[] = {
        {"--nmea-file", "/nonexistent/walk.nmea"},
        {"--nmea-file", OVL_FIXTURES_DIR "/device/no-fix.nmea"},
        {"--deny-permission", "microphone"},
        {"--push-opened", "{}"},
    };
    for (const QStringList& arguments : refused) {
        // A scanner without frames marks the state before the call. The added --scan-picture is
        // valid by itself, so had it been applied before the fault was found, the scanner made
        // below would be supported.
        DeviceServices::setCodeScannerFactory(
            [] { return std::make_unique<platform::CodeScanner>(nullptr); });
        EXPECT_NE(apply(arguments + QStringList{"--scan-picture", WALK}), "")
            << qPrintable(arguments.join(' '));
        EXPECT_FALSE(DeviceServices::createCodeScanner()->isSupported()) << qPrintable(arguments.join(' '));
        EXPECT_EQ(DeviceServices::createPushService(), nullptr);
    }
}
