/*
 * Brings the app up in two steps: start() applies the settings, picks the device and shows the
 * window, then a timer lets engineStart() build the main controller. After that, checkSplash()
 * polls for a first screen, and changes of the application state drive the frame clock and the
 * controller. The settings must be loaded before the device is chosen, and the device chosen
 * before the window is sized, because each step reads what the one before it put in force.
 */
#include "app/Startup.h"

#include "app/Main.h"
#include "app/startup/EarlyStartWork.h"
#include "app/startup/StartTrace.h"
#include "app/unattended/ChoicePilot.h"
#include "app/unattended/ScreenSnapshots.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/utils/Device.h"
#include "platform/device/StatusBar.h"
#include "platform/engine/FrameClock.h"
#include "theme/Assets.h"
#include "theme/BuiltInAssets.h"
#include "values/Deployment.h"

#include <QGuiApplication>

namespace app {

using common::Device;
using platform::DeviceProfile;

// The view takes the stage's address, so the stage is declared first. Members are destroyed in
// reverse, so the pilot, the snapshots and the view go before the stage they were given.
Startup::Startup(const StartupOptions& options)
    : mOptions(options), mStage(QSizeF(options.size)), mView(&mStage)
{
    mTimeoutId.setSingleShot(true);
    // A coarse timer may fire 5% late.
    mTimeoutId.setTimerType(Qt::PreciseTimer);
    mTimeoutId.setInterval(ENGINE_START_MS);
    connect(&mTimeoutId, &QTimer::timeout, this, &Startup::engineStart);
}

// Defined here because the unique_ptr members need the full types of ScreenSnapshots and
// ChoicePilot, which the header only declares.
Startup::~Startup() = default;

bool Startup::start(QString* problem)
{
    if (!mOptions.settingsFile.isEmpty() && !Deployment::load(mOptions.settingsFile)) {
        if (problem)
            *problem = QStringLiteral("cannot read the settings file %1").arg(mOptions.settingsFile);
        return false;
    }
    if (!chooseDevice(problem))
        return false;
    Deployment::applyApplication();
    EarlyStartWork::begin();
    mView.setWindowTitle(QStringLiteral("OvenLark"));
    int above = 0;
    if (Device::isMobile()) {
        auto* bar = new platform::StatusBar(&mView, Device::isIos() ? platform::StatusBar::Kind::Ios
                                                                    : platform::StatusBar::Kind::Android);
        above = bar->spaceAbove();
    }
    // The bar's space is added to the stage size: a 375 x 667 stage with 20 above it makes a 375 x
    // 687 window.
    mView.resize(mOptions.size + QSize(0, above));
    mView.show();
    StartTrace::mark(QStringLiteral("window shown"));
    // Shown, the stage has its scale.
    BuiltInAssets::zoomSplashEarly(QSizeF(mStage.width(), mStage.height()), mStage.scaleFactor());
    connect(
        &mView, &platform::StageView::painted, this, [] { StartTrace::mark(QStringLiteral("first frame")); },
        Qt::SingleShotConnection);
    mTimeoutId.start();
    // The delay is in seconds and counts from here, so 2.5 quits after 2500 ms. The snapshots are
    // still null if no folder was given or the engine has not started yet.
    if (mOptions.quitAfter > 0)
        QTimer::singleShot(int(mOptions.quitAfter * 1000), this, [this] {
            if (mSnapshots)
                mSnapshots->takeLast();
            QCoreApplication::quit();
        });
    return true;
}

bool Startup::chooseDevice(QString* problem)
{
    // The option wins over the settings. With neither, the profile is left as it is; a settings
    // name that fromName() does not know fails the start.
    std::optional<DeviceProfile::Kind> kind = mOptions.device;
    const QString named = Deployment::deviceName();
    if (!kind && !named.isNull()) {
        kind = DeviceProfile::fromName(named);
        if (!kind) {
            if (problem)
                *problem = QStringLiteral("the settings name no device %1").arg(named);
            return false;
        }
    }
    if (kind)
        DeviceProfile::set(*kind);
    Device::setPlatform(platform::DeviceInfo::current());
    return true;
}

void Startup::engineStart()
{
    mTimeoutId.stop();
    StartTrace::mark(QStringLiteral("engine start"));
    Device::initStage(int(mStage.width()), int(mStage.height()));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Startup::applicationStateChanged);

    mSplash = new platform::SplashOverlay(
        &mView, BuiltInAssets::splashFilling(QSizeF(mStage.width(), mStage.height()), mStage.scaleFactor()));

    mMain = new Main(mOptions.serverAddresses());
    mStage.addChild(mMain);
    if (!mOptions.snapshotDir.isEmpty())
        mSnapshots = std::make_unique<ScreenSnapshots>(&mStage, mMain->navigator(), mOptions.snapshotDir);
    // Added before init(), so that a screen change made during init() is already heard.
    mMain->navigator()->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) {
        const QString screen = mMain->activeScreenId();
        StartTrace::mark(screen);
        if (!mOptions.quitOnScreen.isEmpty() && screen == mOptions.quitOnScreen)
            QCoreApplication::quit();
    });
    if (mOptions.autoChoose > 0)
        mPilot = std::make_unique<ChoicePilot>(&mStage, mMain->navigator(), mOptions.autoChoose);
    mMain->init();
    checkSplash();
}

// The test is taken when the timer is armed, not when it fires, so the splash outlasts the first
// screen by up to two intervals. A screen that comes up 250 ms after the first call is missed by
// the tests at 0 and 200, seen at 400, and the splash goes at 600.
void Startup::checkSplash()
{
    const bool screenUp = mMain && !mMain->activeScreenId().isEmpty();
    QTimer::singleShot(SPLASH_CHECK_MS, this, [this, screenUp] {
        if (!screenUp) {
            checkSplash();
            return;
        }
        delete mSplash.data();
    });
}

void Startup::applicationStateChanged(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended all count as background, so a move from inactive to suspended
    // is dropped below and the controller hears one deactivation.
    const bool background = state != Qt::ApplicationActive;
    if (background == mInBackground)
        return;
    mInBackground = background;
    platform::FrameClock& clock = platform::FrameClock::instance();
    if (background) {
        clock.setFrameRate(BACKGROUND_FRAME_RATE);
        mMain->this_deactivateHandler();
    } else {
        // The normal rate comes back only if the background rate is still set; a rate that other
        // code chose in the meantime is kept.
        if (clock.frameRate() == BACKGROUND_FRAME_RATE)
            clock.setFrameRate(platform::FrameClock::FRAME_RATE);
        mMain->this_activateHandler();
    }
}

} // namespace app
