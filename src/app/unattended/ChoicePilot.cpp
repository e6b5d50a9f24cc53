/*
 * A repeating timer compares what waits on the guest with what waited at the last tick, and
 * confirms it when it is the same object.
 */
#include "app/unattended/ChoicePilot.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "controls/popups/StartNotifications.h"
#include "controls/screens/ChoiceScreen.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/PopUpManager.h"

namespace app {

ChoicePilot::ChoicePilot(platform::Stage* stage, common::ClStackScreenNavigator* navigator, double seconds)
    : mStage(stage), mNavigator(navigator)
{
    connect(&mTimer, &QTimer::timeout, this, &ChoicePilot::tick);
    mTimer.start(int(seconds * 1000));
}

platform::DisplayObject* ChoicePilot::waiting() const
{
    // Start notices come before a choice screen; closing ones no longer count as waiting.
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(mStage))
        if (StartNotifications* notices = layer->findPopUp<StartNotifications>();
            notices && !notices->isClosing())
            return notices;
    return qobject_cast<ChoiceScreen*>(mNavigator->activeScreen());
}

void ChoicePilot::tick()
{
    platform::DisplayObject* now = waiting();
    // Only what has waited a whole period; a screen that has just come gets its own.
    if (!now || now != mSeen) {
        // With a period of 2 seconds, a screen that comes at 3 is noted at 4 and confirmed at 6.
        mSeen = now;
        return;
    }
    if (auto* choice = qobject_cast<ChoiceScreen*>(now))
        choice->takeDefaultChoice();
    else if (auto* notices = qobject_cast<StartNotifications*>(now); notices && notices->button())
        notices->button()->dispatchEventWith(platform::Event::TRIGGERED);
    // Forgotten after confirming, so a next notice in the same popup also gets a whole period.
    mSeen = nullptr;
}

} // namespace app
