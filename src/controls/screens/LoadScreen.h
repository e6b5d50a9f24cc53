#pragma once

#include "common/events/ApiEvent.h"
#include "controls/screens/SplashScreen.h"

namespace platform {
class Button;
class Event;
class Image;
class ProgressBar;
} // namespace platform

namespace app {

// What the guest sees while the app loads the holder's accounts, the account's archives and
// the start-notice pictures: a message in one of four states, a progress bar while loading and
// a repeat button after a failure. It decides nothing itself: it shows the state it is given
// or reads from the outcomes handed to it, and asks for a repeat ("loadScreen", "REPEAT").
class LoadScreen : public SplashScreen
{
    Q_OBJECT
public:
    LoadScreen();

    const QString& currentState() const { return mCurrentState; }
    void setCurrentState(const QString& state);
    // False shows the connection error; true while it shows asks for a repeat.
    void setInternetStatus(bool reachable);

    void api_eventHandler(const common::ApiEvent& event);
    // Download notices of the archive queue and progress notices of the picture cache.
    void downloadManager_handler(platform::Event& event);

    void commitData();

    platform::Button* repeatButton() const { return mButton; }
    platform::ProgressBar* progressBar() const { return mProgress; }

protected:
    void initialize() override;

private:
    void showProgress(const QVariantMap& data);
    void repeat();

    QString mCurrentState;
    bool mIsBuilt = false;
    platform::Image* mErrorImage = nullptr;
    platform::ProgressBar* mProgress = nullptr;
    platform::Button* mButton = nullptr;
};

} // namespace app
