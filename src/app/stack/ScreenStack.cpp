/*
 * Moves between screens and keeps the app attached to the one on view. The push, pop and reset
 * methods all go through move(), which detaches the operation listener from the current screen,
 * runs the navigator's operation and then records the change if asked. The navigator's CHANGE
 * event does the other half: it attaches the listener to the new active screen and points the
 * cart's change callback at it. Between the two, the screen being left no longer reports
 * operations here.
 */
#include "app/stack/ScreenStack.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "common/events/CustomEvent.h"
#include "controls/screens/BaseScreen.h"
#include "controls/screens/LoadScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "platform/toolkit/Drawers.h"
#include "utils/Analytics.h"
#include "values/Screens.h"

namespace app {

using platform::ScreenTransition;

ScreenStack::ScreenStack(common::ClStackScreenNavigator* navigator, platform::Drawers* drawers,
                         OperationListener listener)
    : mNavigator(navigator), mDrawers(drawers), mListener(std::move(listener))
{
    // Attaching the new screen depends on this event alone; move() only detaches.
    mNavigator->addEventListener(platform::Event::CHANGE, this, &ScreenStack::navigator_screenChangeHandler);
}

QString ScreenStack::activeScreenId() const
{
    return mNavigator->activeScreenId();
}

platform::DisplayObject* ScreenStack::activeScreen() const
{
    return mNavigator->activeScreen();
}

BaseScreen* ScreenStack::activeBaseScreen() const
{
    return qobject_cast<BaseScreen*>(activeScreen());
}

LoadScreen* ScreenStack::loadScreen() const
{
    // Null unless the loading screen is the active one, so callers have to check the result.
    return activeScreenId() == Screens::LOAD ? qobject_cast<LoadScreen*>(activeScreen()) : nullptr;
}

QString ScreenStack::rootScreenId() const
{
    return mNavigator->rootScreenId();
}

bool ScreenStack::isTransitionActive() const
{
    return mNavigator->isTransitionActive();
}

namespace {

// The forward and the back transition of the account's transition setting.
std::pair<ScreenTransition, ScreenTransition> transitionsOfSetting()
{
    // Both directions come from the same case, so that going back mirrors the way in. A setting
    // without a case, such as 1 or 32, gets the slide pair.
    switch (Place::screenTransitionId()) {
    case 2:
        return {ScreenTransition::coverLeft(), ScreenTransition::coverRight()};
    case 4:
        return {ScreenTransition::fadeIn(), ScreenTransition::fadeOut()};
    case 8:
        return {ScreenTransition::cubeLeft(), ScreenTransition::cubeRight()};
    case 16:
        return {ScreenTransition::flipLeft(), ScreenTransition::flipRight()};
    case 64:
        return {ScreenTransition::revealLeft(), ScreenTransition::revealRight()};
    default:
        return {ScreenTransition::slideLeft(), ScreenTransition::slideRight()};
    }
}

} // namespace

ScreenTransition ScreenStack::transitionLeftFunction()
{
    return transitionsOfSetting().first;
}

ScreenTransition ScreenStack::transitionRightFunction()
{
    return transitionsOfSetting().second;
}

platform::DisplayObject* ScreenStack::push(const QString& id, const ScreenTransition& transition,
                                           const platform::ScreenProperties& kept, const ScreenRecord& record)
{
    // Capturing by reference is enough here and in the methods below, because move() runs the
    // operation before it returns.
    return move([&] { return mNavigator->pushScreen(id, kept, transition); }, record);
}

platform::DisplayObject* ScreenStack::resetTo(const QString& id, const ScreenTransition& transition,
                                              const ScreenRecord& record)
{
    return move([&] { return mNavigator->resetTo(id, transition); }, record);
}

platform::DisplayObject* ScreenStack::pop(const ScreenTransition& transition, const ScreenRecord& record)
{
    return move([&] { return mNavigator->popScreen(transition); }, record);
}

platform::DisplayObject* ScreenStack::popToRoot(const ScreenTransition& transition,
                                                const ScreenRecord& record)
{
    return move([&] { return mNavigator->popToRootScreen(transition); }, record);
}

platform::DisplayObject* ScreenStack::move(const std::function<platform::DisplayObject*()>& operation,
                                           const ScreenRecord& record)
{
    // Has to come before the operation: navigatorAddListeners() works on the active screen, which
    // is still the one being left at this point.
    navigatorAddListeners(false);
    platform::DisplayObject* screen = operation();
    // Recorded after the operation, with the id that the navigator then reports as active.
    if (record.add)
        recordScreenChange(record.params);
    return screen;
}

platform::DisplayObject* ScreenStack::pushWithData(const QString& id, const ScreenTransition& transition,
                                                   const platform::ScreenProperties& kept,
                                                   const QVariant& data, const ScreenRecord& record)
{
    return move(
        [&] {
            // The data is set inside the operation, so the screen has it before the change is
            // recorded. A screen that is not a BaseScreen is shown without the data, and a null
            // result passes through.
            platform::DisplayObject* screen = mNavigator->pushScreen(id, kept, transition);
            if (auto* base = qobject_cast<BaseScreen*>(screen))
                base->setData(data);
            return screen;
        },
        record);
}

platform::ScreenProperties ScreenStack::keptState() const
{
    // Empty properties when there is no active screen or it is not a BaseScreen.
    const BaseScreen* screen = activeBaseScreen();
    return screen ? screen->screenProperties() : platform::ScreenProperties();
}

void ScreenStack::refreshActiveScreen() const
{
    if (BaseScreen* screen = activeBaseScreen())
        screen->commitData();
}

void ScreenStack::navigatorAddListeners(bool add)
{
    // Without an active screen nothing is changed, and the drawer keeps the gesture it had.
    platform::DisplayObject* screen = activeScreen();
    if (!screen)
        return;
    const QString id = activeScreenId();
    // The delivery screen blocks the drawer only when the delivery kind is chosen at start: then
    // it gets None like the loading screen, otherwise it opens from the content edge like the
    // rest.
    const bool noGesture = id == Screens::LOAD || (id == Screens::DELIVERY && Place::deliveryAtStart());
    mDrawers->setOpenGesture(noGesture ? platform::Drawers::OpenGesture::None
                                       : platform::Drawers::OpenGesture::DragContentEdge);
    // Removed even when adding, so that a second CHANGE for the same screen leaves one listener
    // and an operation is not handled twice.
    screen->removeEventListeners(common::CustomEvent::EVENT, this);
    if (add)
        screen->addEventListener(common::CustomEvent::EVENT, this, mListener);
}

void ScreenStack::recordScreenChange(const QJsonObject& params) const
{
    QJsonObject record = params;
    // Inserted last, so the active id replaces a "screen" that the params may already hold.
    record.insert("screen", activeScreenId());
    Analytics::addEvent(Analytics::event_screen_change, record);
}

void ScreenStack::navigator_screenChangeHandler(platform::Event&)
{
    navigatorAddListeners(true);
    if (BaseScreen* screen = activeBaseScreen()) {
        // The cart keeps the callback longer than the screen may live; the QPointer turns null
        // when the screen is deleted, and the callback then does nothing.
        QPointer<BaseScreen> guarded(screen);
        Cart::setCartChangeCallback([guarded] {
            if (guarded)
                guarded->cart_eventHandler();
        });
    } else {
        // Without this the callback of the former screen would stay set and still be called while
        // another screen is active.
        Cart::setCartChangeCallback(nullptr);
    }
}

} // namespace app
