/*
 * Builds the handlers for server answers and guest operations around shared screens, alerts and
 * messages. install() then enters them in the dispatcher and the router, and
 * attachNavigationDrawer() makes the drawer and hands it to the ordering part.
 */
#include "app/Dispatch.h"

#include "app/stack/ScreenStack.h"
#include "common/events/CustomEvent.h"
#include "controls/drawers/NavigationDrawer.h"
#include "platform/toolkit/Drawers.h"

namespace app {

// Members are constructed in the order the header declares them, whatever the order here. The
// messages, notifications, road, scanner and ordering must stay declared before the parts that
// receive them.
Dispatch::Dispatch(ScreenStack& screens, ShellAlerts& alerts, OperationRouter& router,
                   StartupSequence& startup, platform::Drawers* drawers)
    : mScreens(screens), mDrawers(drawers), mMessages(alerts), mNotifications(screens, alerts),
      mRoad(screens), mScanner(alerts, startup), mAccountAnswers(screens, mMessages, mNotifications),
      mOrderAnswers(screens, mMessages, mRoad),
      mOrdering(screens, mMessages, router, startup, mScanner, mRoad),
      mPopups(screens, alerts, mNotifications, router, mRoad),
      mBrowsing(screens, alerts, mScanner, mOrdering),
      mDrawerActions(screens, alerts, startup, mOrdering, drawers)
{
}

void Dispatch::install(AnswerDispatcher& answers, OperationRouter& router)
{
    mSessionAnswers.install(answers);
    mAccountAnswers.install(answers);
    mOrderAnswers.install(answers);
    mOrdering.install(router);
    mPopups.install(router);
    mBrowsing.install(router);
}

// Each call makes a new drawer and adds another listener, so it belongs once into the set-up, with
// the drawers already there.
void Dispatch::attachNavigationDrawer()
{
    mNavigationDrawer = new NavigationDrawer;
    mNavigationDrawer->addEventListener(common::CustomEvent::EVENT, &mDrawerActions,
                                        &DrawerActions::navigationDrawer_clickHandler);
    mDrawers->setLeftDrawer(mNavigationDrawer);
    // The drawer is filled again whenever an interaction begins, so it shows the screen active
    // then, not the one active at the set-up.
    mDrawers->addEventListener(
        platform::Drawers::BEGIN_INTERACTION, mNavigationDrawer,
        [this](platform::Event&) { mNavigationDrawer->commitData(mScreens.activeScreenId()); });
    mOrdering.setNavigationDrawer(mNavigationDrawer);
}

} // namespace app
