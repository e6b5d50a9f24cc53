#pragma once

#include "app/Dispatch.h"
#include "app/answers/AnswerDispatcher.h"
#include "app/answers/HolderAnswers.h"
#include "app/operations/OperationRouter.h"
#include "app/operations/StartupOperations.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/ContentStart.h"
#include "app/startup/LiveTheme.h"
#include "app/startup/LocationResults.h"
#include "app/startup/ServerAddresses.h"
#include "app/startup/StartupSequence.h"
#include "common/controls/ClBusyLoader.h"
#include "platform/device/PermissionChecker.h"
#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/Drawers.h"
#include "utils/pushnotifications/ILogger.h"

#include <QPointer>

#include <memory>

namespace common {
class AlertPopup;
class ClStackScreenNavigator;
} // namespace common

namespace app {

class PushNotificationsHelper;

// The root of the display and the app's one controller: it owns the screen stack inside the
// drawers, the busy box and the live theme, runs the start-up, and is the only place where
// navigation happens. Its concerns live in parts of their own that share the stack and the
// alerts: the router of operation events, the dispatch of server answers, the start-up
// sequence with its answers and operations, the content start and the location results.
class Main : public platform::DisplayObject, public ILogger
{
    Q_OBJECT
public:
    // The name of the guest's state file in the app's storage.
    inline static const QString STATE_FILE = QStringLiteral("ovenlarkpersonal.json");

    explicit Main(const ServerAddresses& addresses = ServerAddresses::fromDeployment());
    ~Main() override;

    void log(const QString& tag, const QString& message) override;

    // The set-up: state file, event bus, request layer, on a phone the phone-state
    // permission, push and the status bar, built-in texts, the screen registry, the drawers,
    // the built-in theme and the busy box; then the loading screen and the first two requests.
    // While the permission question is open it stops before anything is sent or shown, and
    // runs again, with check false, once the guest has answered.
    void init(bool check = true);

    // The active screen's id; "" while there is none.
    QString activeScreenId() const;
    common::ClStackScreenNavigator* navigator() const { return mNavigator; }

    // Hears the alert (made by the caller; it shows itself) and gives it back.
    common::AlertPopup* createAlert(common::AlertPopup* alert);

    // The app comes to the foreground or goes to the background.
    void this_activateHandler();
    void this_deactivateHandler();

    OperationRouter& router() { return mRouter; }
    AnswerDispatcher& answers() { return mAnswers; }
    StartupSequence& startup() { return mStartup; }
    Dispatch& dispatch() { return mDispatch; }

private:
    // The phone's permission, push and status bar; false while the permission question is open.
    bool setUpPhone(bool check);

    ServerAddresses mAddresses;
    common::ClStackScreenNavigator* mNavigator;
    QPointer<platform::Drawers> mDrawers;
    QPointer<common::ClBusyLoader> mBusyLoader;
    LiveTheme mTheme;
    OperationRouter mRouter;
    ScreenStack mScreens;
    ShellAlerts mAlerts;
    AnswerDispatcher mAnswers;
    LocationResults mLocation;
    ContentStart mContent;
    StartupSequence mStartup;
    HolderAnswers mHolderAnswers;
    StartupOperations mStartupOperations;
    Dispatch mDispatch;
    std::unique_ptr<platform::PermissionChecker> mPermission;
    std::unique_ptr<PushNotificationsHelper> mPushNotificationsHelper;
    bool mBusHeard = false;
};

} // namespace app
