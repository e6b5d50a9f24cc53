/*
 * Each stack operation first settles a running transition, then changes the history, then lets
 * show() make the screen, add it and start a TransitionRun. The history is already in its new
 * shape when show() sends its events, so a listener that reads the stack sees the outcome. The
 * covered screen stays a child until transitionEnded() disposes it. mTransition is set from show()
 * until then, also for an immediate transition.
 */
#include "platform/toolkit/StackScreenNavigator.h"

#include "platform/toolkit/FillingSize.h"
#include "platform/toolkit/TransitionRun.h"

namespace platform {

StackScreenNavigator::StackScreenNavigator() = default;

// Defined here because the header only forward declares TransitionRun, and the unique_ptr needs
// the complete type to delete it.
StackScreenNavigator::~StackScreenNavigator() = default;

void StackScreenNavigator::addScreen(const QString& id, ScreenFactory factory)
{
    // An id registered again gets the new factory; instances already shown stay.
    mFactories.insert(id, std::move(factory));
}

DisplayObject* StackScreenNavigator::pushScreen(const QString& id, const ScreenProperties& savedProperties,
                                                const ScreenTransition& transition)
{
    finishTransition();
    if (!hasScreen(id)) {
        qWarning("StackScreenNavigator: no screen is registered as %s", qPrintable(id));
        return nullptr;
    }
    if (mActiveScreen)
        mHistory.append({mActiveId, savedProperties});
    DisplayObject* screen = show(id, {}, transition);
    // show() gives null only before it has changed anything or sent an event, so the last entry is
    // still the one appended above.
    if (!screen && mActiveScreen)
        mHistory.removeLast();
    return screen;
}

DisplayObject* StackScreenNavigator::popScreen(const ScreenTransition& transition)
{
    finishTransition();
    if (mHistory.isEmpty())
        return nullptr;
    const HistoryEntry entry = mHistory.takeLast();
    return show(entry.id, entry.properties, transition);
}

DisplayObject* StackScreenNavigator::popToRootScreen(const ScreenTransition& transition)
{
    finishTransition();
    if (mHistory.isEmpty())
        return nullptr;
    // A copy, because clear() destroys the entry.
    const HistoryEntry root = mHistory.first();
    mHistory.clear();
    return show(root.id, root.properties, transition);
}

DisplayObject* StackScreenNavigator::resetTo(const QString& id, const ScreenTransition& transition)
{
    finishTransition();
    if (!hasScreen(id)) {
        qWarning("StackScreenNavigator: no screen is registered as %s", qPrintable(id));
        return nullptr;
    }
    mHistory.clear();
    return show(id, {}, transition);
}

QString StackScreenNavigator::rootScreenId() const
{
    return mHistory.isEmpty() ? mActiveId : mHistory.first().id;
}

int StackScreenNavigator::stackCount() const
{
    // Two history entries and an active screen give 3; before the first screen it is 0.
    return int(mHistory.size()) + (mActiveScreen ? 1 : 0);
}

bool StackScreenNavigator::isTransitionActive() const
{
    return mTransition && !mTransition->transition().isImmediate();
}

DisplayObject* StackScreenNavigator::show(const QString& id, const ScreenProperties& restored,
                                          const ScreenTransition& transition)
{
    const ScreenFactory factory = mFactories.value(id);
    DisplayObject* screen = factory ? factory() : nullptr;
    if (!screen)
        return nullptr;
    // Properties and size are handed over before addChild(), which may build the screen at once.
    if (auto* restorable = dynamic_cast<RestorableScreen*>(screen); restorable && restored)
        restorable->setRestoredProperties(restored);
    const QSizeF size = fillingSize(this);
    screen->setSize(size.width(), size.height());
    addChild(screen);
    DisplayObject* previous = mActiveScreen;
    mActiveScreen = screen;
    mActiveId = id;
    // Adding the old screen again after the new one puts it on top for transitions that need it
    // there.
    if (previous && transition.oldScreenOnTop())
        addChild(previous);
    mTransition = std::make_unique<TransitionRun>(transition, previous, screen, size.width());
    const TransitionRun* run = mTransition.get();
    dispatchEventWith(TRANSITION_START);
    dispatchEventWith(Event::CHANGE);
    // A listener may have moved the stack on already.
    if (mTransition.get() == run)
        mTransition->animateTo(1, transition.duration, [this] { transitionEnded(); });
    return screen;
}

void StackScreenNavigator::finishTransition()
{
    if (!mTransition)
        return;
    if (mTransition->isAnimating())
        mTransition->finishNow();
    else
        transitionEnded();
}

void StackScreenNavigator::transitionEnded()
{
    // Moved out first, so that a TRANSITION_COMPLETE listener can start another operation without
    // meeting the finished run.
    std::unique_ptr<TransitionRun> run = std::move(mTransition);
    if (!run)
        return;
    QPointer<DisplayObject> leaving = run->from();
    run.reset();
    if (leaving && leaving != mActiveScreen)
        leaving->dispose();
    dispatchEventWith(TRANSITION_COMPLETE);
}

void StackScreenNavigator::draw()
{
    const QSizeF size = fillingSize(this);
    saveMeasurements(size.width(), size.height());
    // During a transition both screens are children, and both are resized.
    for (DisplayObject* screen : rawChildren())
        screen->setSize(width(), height());
}

void StackScreenNavigator::dispose()
{
    mTransition.reset();
    mHistory.clear();
    Control::dispose();
}

} // namespace platform
