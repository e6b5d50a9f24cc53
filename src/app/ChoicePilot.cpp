/*
 * Listens for the navigator's changes and gives each choice screen that becomes active a single
 * timer, after which the screen takes its default entry. Other screens start no timer.
 */
#include "app/ChoicePilot.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "controls/screens/ChoiceScreen.h"

#include <QPointer>
#include <QTimer>

namespace app {

ChoicePilot::ChoicePilot(common::ClStackScreenNavigator* navigator, double seconds)
    : mNavigator(navigator), mMilliseconds(int(seconds * 1000))
{
    navigator->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) {
        QPointer<ChoiceScreen> screen = qobject_cast<ChoiceScreen*>(mNavigator->activeScreen());
        if (!screen)
            return;
        QTimer::singleShot(mMilliseconds, this, [this, screen] {
            // The timer may outlast the screen: the QPointer is null once it is deleted, and the
            // other tests pass over a screen that was left or disposed.
            if (screen && screen == mNavigator->activeScreen() && !screen->isDisposed())
                screen->takeDefaultChoice();
        });
    });
}

} // namespace app
