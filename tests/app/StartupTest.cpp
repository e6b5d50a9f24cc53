/*
 * Runs Startup from command-line options up to the first screens, and through the background and
 * back. The server and the process-wide clean-up come from ShellFixture, but its start() is not
 * used: the fixture's `main` stays null and the controller is reached through startup.main(). That
 * pointer is null at first, so tests wait for it or for something that follows it. Each Startup is
 * a local object, so it is gone before TearDown runs.
 */
#include "app/Startup.h"

#include "ShellFixture.h"
#include "common/utils/Device.h"
#include "platform/engine/Animatable.h"
#include "platform/engine/FrameClock.h"
#include "support/HeldPermissionQuestion.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

using app::Startup;
using app::StartupOptions;

class StartupTest : public ShellFixture
{
protected:
    StartupOptions options(const QStringList& arguments)
    {
        const QStringList all =
            QStringList{"ovenlark",      "--settings",    OVL_FIXTURES_DIR "/app/deployment.json",
                        "--api-url",     server.apiUrl(), "--reachability-url",
                        server.pingUrl()} +
            arguments;
        QString problem;
        std::optional<StartupOptions> parsed = StartupOptions::parse(all, &problem);
        // EXPECT and not ASSERT, because ASSERT can only return from a void function. A failed
        // parse is reported and the test goes on with default options.
        EXPECT_TRUE(parsed) << problem.toStdString();
        return parsed.value_or(StartupOptions());
    }

    // The test settings with a device of their own; an absent name leaves them as they are.
    QString settingsNaming(const QString& device)
    {
        QFile fixture(OVL_FIXTURES_DIR "/app/deployment.json");
        EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
        QJsonObject settings = QJsonDocument::fromJson(fixture.readAll()).object();
        // Tests for null, not for empty: {} in the table of devices makes a null string and leaves
        // the settings untouched.
        if (!device.isNull())
            settings.insert("device", device);
        // Each call overwrites the same file. It is closed, and so fully written, when `file` goes
        // out of scope, before the caller passes the path on.
        QFile file(shots.filePath("deployment.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
        return file.fileName();
    }

    // Sorted by name, so the number prefixes give the order of the screens; the filter leaves out
    // a settings file in the same folder.
    QStringList snapshots() const { return QDir(shots.path()).entryList({"*.png"}, QDir::Files, QDir::Name); }

    QTemporaryDir shots;
};

TEST_F(StartupTest, StartsUnderTheSplashAndWritesASnapshotOfEachScreen)
{
    Startup startup(options({"--size", "320x480", "--snapshot", shots.path()}));
    QString problem;
    ASSERT_TRUE(startup.start(&problem)) << problem.toStdString();
    // start() returns with the controller not yet made; it appears later, while the event loop
    // runs.
    EXPECT_EQ(startup.main(), nullptr);
    EXPECT_EQ(startup.stage().size(), QSizeF(320, 480));

    ASSERT_TRUE(testkit::waitUntil([&] { return startup.main() != nullptr; }, WAIT_MS));
    EXPECT_TRUE(startup.isSplashShown());
    ASSERT_TRUE(testkit::waitUntil([&] { return !startup.isSplashShown(); }, WAIT_MS));
    EXPECT_FALSE(startup.main()->activeScreenId().isEmpty());

    ASSERT_TRUE(testkit::waitUntil([&] { return snapshots().contains("03-mainScreen.png"); }, WAIT_MS));
    // Only the first three are compared, since more pictures may follow.
    EXPECT_EQ(snapshots().mid(0, 3),
              (QStringList{"01-loadScreen.png", "02-themeScreen.png", "03-mainScreen.png"}));
    const QImage first(QDir(shots.path()).filePath("01-loadScreen.png"));
    // The picture is in device pixels: at a ratio of 2 it measures 640x960, which divides back to
    // 320x480.
    EXPECT_EQ(first.size() / first.devicePixelRatio(), QSize(320, 480));
}

TEST_F(StartupTest, RefusesASettingsFileItCannotRead)
{
    StartupOptions unreadable = options({});
    // Replaced after parsing, so the refusal comes from start() and not from the options.
    unreadable.settingsFile = "/no/such/settings.json";
    Startup startup(unreadable);
    QString problem;
    EXPECT_FALSE(startup.start(&problem));
    EXPECT_TRUE(problem.contains("/no/such/settings.json"));
}

TEST_F(StartupTest, TheOptionChoosesTheDeviceElseTheSettings)
{
    using Kind = platform::DeviceProfile::Kind;
    // The option wins over the settings, the settings over the default, which is the desktop. An
    // unknown name refuses the start.
    const struct
    {
        QStringList arguments;
        QString settings;             // null: the settings name no device
        std::optional<Kind> expected; // nothing: the start is refused
    } rows[] = {
        {{}, {}, Kind::Desktop},
        {{}, "ios", Kind::Ios},
        {{}, "android", Kind::Android},
        {{"--device", "desktop"}, "android", Kind::Desktop},
        {{"--device", "android"}, {}, Kind::Android},
        {{}, "tablet", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.arguments.join(' ') + " / " + row.settings).toStdString());
        // The profile is process-wide; without the reset, a row that names no device could see the
        // one chosen before it.
        platform::DeviceProfile::reset();
        StartupOptions chosen = options(row.arguments);
        chosen.settingsFile = settingsNaming(row.settings);
        Startup startup(chosen);
        QString problem;
        ASSERT_EQ(startup.start(&problem), row.expected.has_value()) << problem.toStdString();
        if (!row.expected) {
            EXPECT_TRUE(problem.contains("no device tablet")) << problem.toStdString();
            continue;
        }
        EXPECT_EQ(platform::DeviceProfile::current(), *row.expected);
        EXPECT_EQ(common::Device::isMobile(), *row.expected != Kind::Desktop);
        EXPECT_EQ(common::Device::isIos(), *row.expected == Kind::Ios);
        EXPECT_EQ(common::Device::isAndroid(), *row.expected == Kind::Android);
    }
}

TEST_F(StartupTest, TheSplashStaysWhileThePhoneStateQuestionIsOpen)
{
    // Installed before the start, so that the question is already held back when the launch asks
    // it.
    testkit::HeldPermissionQuestion::install(platform::Permission::PhoneState);
    Startup startup(options({"--device", "android"}));
    ASSERT_TRUE(startup.start(nullptr));
    ASSERT_TRUE(
        testkit::waitUntil([&] { return testkit::HeldPermissionQuestion::openCount() == 1; }, WAIT_MS));

    // Long enough for several splash checks to pass, with the event loop running; the splash has
    // to survive them all.
    QTest::qWait(3 * Startup::SPLASH_CHECK_MS);
    EXPECT_TRUE(startup.isSplashShown());
    EXPECT_EQ(startup.main()->activeScreenId(), "");

    // A refusal lets the launch go on too. The load screen is active as soon as answer() returns,
    // hence no wait.
    ASSERT_TRUE(testkit::HeldPermissionQuestion::answer(false));
    EXPECT_EQ(startup.main()->activeScreenId(), app::Screens::LOAD);
    EXPECT_TRUE(testkit::waitUntil([&] { return !startup.isSplashShown(); }, WAIT_MS));
}

// Counts the frame clock's steps and keeps their lengths.
class StepRecorder : public platform::Animatable
{
public:
    using Animatable::Animatable;
    QList<double> steps;

protected:
    void advanceTime(double seconds) override { steps.append(seconds); }
};

TEST_F(StartupTest, TheBackgroundSlowsTheFrameClockAndTheForegroundTestsAgainAndRenewsPush)
{
    for (const QString device : {"desktop", "android"}) {
        SCOPED_TRACE(device.toStdString());
        Startup startup(options({"--device", device}));
        ASSERT_TRUE(startup.start(nullptr));
        ASSERT_TRUE(testkit::waitUntil([&] { return startup.main() != nullptr; }, WAIT_MS));
        ASSERT_TRUE(testkit::waitUntil([&] { return startup.main()->activeScreenId() == app::Screens::MAIN; },
                                       WAIT_MS));
        const bool phone = device == "android";
        // A phone registers for push once at launch, a desktop not at all.
        ASSERT_TRUE(testkit::waitUntil(
            [&] { return calls().count("NotificationController/Register") == (phone ? 1 : 0); }));
        auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        platform::FrameClock& clock = platform::FrameClock::instance();

        // Emitted by hand, which reaches the connected slots without a real change of the
        // application's state.
        emit application->applicationStateChanged(Qt::ApplicationInactive);
        EXPECT_EQ(clock.frameRate(), Startup::BACKGROUND_FRAME_RATE);
        EXPECT_FALSE(clock.isPaused());
        QObject owner;
        auto recorder = std::make_shared<StepRecorder>(&owner);
        clock.add(recorder);
        ASSERT_TRUE(testkit::waitUntil([&] { return recorder->steps.size() >= 2; }, WAIT_MS));
        // A step of 0.2 seconds or more means at most five frames a second.
        for (double step : recorder->steps)
            EXPECT_GE(step, 0.2) << "a step of the slow clock";

        // The launch may have probed the server already, so only a rise above this count shows a
        // new test of the connection.
        const int probes = server.probeCount();
        emit application->applicationStateChanged(Qt::ApplicationActive);
        EXPECT_EQ(clock.frameRate(), platform::FrameClock::FRAME_RATE);
        EXPECT_TRUE(testkit::waitUntil([&] { return server.probeCount() > probes; }));
        // The count covers the whole round: one registration at launch and one on the return make
        // 2.
        EXPECT_TRUE(testkit::waitUntil(
            [&] { return calls().count("NotificationController/Register") == (phone ? 2 : 0); }));
        // The clock is a single instance that outlives the round, so the recorder is taken off
        // before its owner goes.
        recorder->cancel();
        // The server is shared by both rounds; a registration left in the log would spoil the
        // counts of the next one.
        server.log().clear();
    }
}

} // namespace
