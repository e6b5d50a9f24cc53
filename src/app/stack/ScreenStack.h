#pragma once

#include "platform/toolkit/ScreenProperties.h"
#include "platform/toolkit/ScreenTransition.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace common {
class ClStackScreenNavigator;
}
namespace platform {
class DisplayObject;
class Drawers;
class Event;
} // namespace platform

namespace app {

class BaseScreen;
class LoadScreen;

// What a move of the stack records for usage analytics: nothing, or "screen_change" with these
// params besides "screen".
struct ScreenRecord
{
    bool add = true;
    QJsonObject params;

    static ScreenRecord none() { return {false, {}}; }
};

// The main controller's side of the screen stack: the one way it moves screens. Each move
// first stops hearing the screen that leaves, runs one stack operation and then records the
// screen that has become active for usage analytics (unless told not to). When the active
// screen changes, the router hears the new one, the cart's change hook points at it (a base
// screen) or nowhere, and the drawer's edge gesture follows it.
class ScreenStack : public QObject
{
    Q_OBJECT
public:
    using OperationListener = std::function<void(platform::Event& event)>;

    ScreenStack(common::ClStackScreenNavigator* navigator, platform::Drawers* drawers,
                OperationListener listener);

    common::ClStackScreenNavigator* navigator() const { return mNavigator; }
    platform::Drawers* drawers() const { return mDrawers; }

    // "" while there is no active screen.
    QString activeScreenId() const;
    platform::DisplayObject* activeScreen() const;
    // The active screen when it is a base screen; else null.
    BaseScreen* activeBaseScreen() const;
    // The loading screen while it is the active screen; else null.
    LoadScreen* loadScreen() const;
    QString rootScreenId() const;
    bool isTransitionActive() const;

    // The forward and back transitions of the chosen account's transition setting.
    static platform::ScreenTransition transitionLeftFunction();
    static platform::ScreenTransition transitionRightFunction();

    platform::DisplayObject* push(const QString& id, const platform::ScreenTransition& transition,
                                  const platform::ScreenProperties& kept = {},
                                  const ScreenRecord& record = {});
    platform::DisplayObject* resetTo(const QString& id, const platform::ScreenTransition& transition,
                                     const ScreenRecord& record = {});
    platform::DisplayObject* pop(const platform::ScreenTransition& transition,
                                 const ScreenRecord& record = {});
    platform::DisplayObject* popToRoot(const platform::ScreenTransition& transition,
                                       const ScreenRecord& record = {});

    // A push that hands the new screen its data right away (a base screen commits it).
    platform::DisplayObject* pushWithData(const QString& id, const platform::ScreenTransition& transition,
                                          const platform::ScreenProperties& kept, const QVariant& data,
                                          const ScreenRecord& record = {});
    // What the active screen keeps for its return: its screenProperties when it is a base
    // screen, else nothing.
    platform::ScreenProperties keptState() const;
    // The active base screen shows the data model anew (its commitData).
    void refreshActiveScreen() const;

    // Hears the active screen (add) or stops hearing it; sets the drawer's edge gesture.
    void navigatorAddListeners(bool add);
    // "screen_change" with the active screen and the params.
    void recordScreenChange(const QJsonObject& params = {}) const;

private:
    void navigator_screenChangeHandler(platform::Event& event);
    // Stops hearing the screen that leaves, moves the stack and records the move.
    platform::DisplayObject* move(const std::function<platform::DisplayObject*()>& operation,
                                  const ScreenRecord& record);

    common::ClStackScreenNavigator* mNavigator;
    platform::Drawers* mDrawers;
    OperationListener mListener;
};

} // namespace app
