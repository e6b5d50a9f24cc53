#pragma once

#include "app/startup/StartupOptions.h"
#include "platform/engine/SplashOverlay.h"
#include "platform/engine/Stage.h"
#include "platform/engine/StageView.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace app {

class ChoicePilot;
class Main;
class ScreenSnapshots;

// The native entry: a phone-sized window with the stage (and a phone's status bar under a phone
// profile), the main controller started on it
// 100 ms later under a splash picture that stays until a first screen is active, and the
// app's moves between foreground and background: the frame clock slows to 4 frames a second
// while the window is not the active one, and the controller hears both moves.
class Startup : public QObject
{
    Q_OBJECT
public:
    static constexpr int ENGINE_START_MS = 100;
    static constexpr int SPLASH_CHECK_MS = 200;
    // The frame clock's rate while the app is in the background.
    static constexpr int BACKGROUND_FRAME_RATE = 4;

    explicit Startup(const StartupOptions& options);
    ~Startup() override;

    // Puts the deployment settings in force and opens the window; false, with the reason,
    // when the settings file cannot be read.
    bool start(QString* problem);

    Main* main() const { return mMain; }
    platform::Stage& stage() { return mStage; }
    bool isSplashShown() const { return mSplash != nullptr; }

private:
    // The device profile of the options, else of the deployment settings, in force.
    bool chooseDevice(QString* problem);
    void engineStart();
    void checkSplash();
    void applicationStateChanged(Qt::ApplicationState state);

    StartupOptions mOptions;
    platform::Stage mStage;
    platform::StageView mView;
    Main* mMain = nullptr;
    QTimer mTimeoutId;
    QPointer<platform::SplashOverlay> mSplash;
    std::unique_ptr<ScreenSnapshots> mSnapshots;
    std::unique_ptr<ChoicePilot> mPilot;
    bool mInBackground = false;
};

} // namespace app
