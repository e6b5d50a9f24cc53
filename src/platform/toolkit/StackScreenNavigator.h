#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/ScreenProperties.h"
#include "platform/toolkit/ScreenTransition.h"

#include <QHash>

#include <functional>
#include <memory>

namespace platform {

class TransitionRun;

// A stack of screens of which only the top one, the active screen, exists. Screens are made
// by factories registered under ids, a new instance on every showing. Below the active screen
// the history keeps, per covered screen, its id and what it kept, never the screen itself: a
// pop makes the screen below anew and hands it its kept properties (RestorableScreen) before
// it is built.
//
// A stack operation adds the new screen (it is built at once when the navigator is on the
// stage), makes it active and sends CHANGE as its transition starts, so the new screen is
// active when the operation returns. The screen that leaves is disposed when the transition
// ends. An operation while a transition runs first finishes that one at once. Screens take the
// navigator's size.
//
// Events: CHANGE (the active screen changed), TRANSITION_START, TRANSITION_COMPLETE.
class StackScreenNavigator : public Control
{
    Q_OBJECT
public:
    static inline const QString TRANSITION_START = QStringLiteral("transitionStart");
    static inline const QString TRANSITION_COMPLETE = QStringLiteral("transitionComplete");

    using ScreenFactory = std::function<DisplayObject*()>;

    struct HistoryEntry
    {
        QString id;
        ScreenProperties properties;
    };

    StackScreenNavigator();
    ~StackScreenNavigator() override;

    void addScreen(const QString& id, ScreenFactory factory);
    bool hasScreen(const QString& id) const { return mFactories.contains(id); }

    // Shows a new instance of the screen over the active one, whose id goes into the history
    // with the saved properties. Gives the new screen; null (and nothing changes) for an id
    // that is not registered.
    DisplayObject* pushScreen(const QString& id, const ScreenProperties& savedProperties = {},
                              const ScreenTransition& transition = {});
    // Back to the screen of the top history entry, made anew. Nothing happens at the root.
    DisplayObject* popScreen(const ScreenTransition& transition = {});
    // Back to the root screen, made anew; the rest of the history is dropped.
    DisplayObject* popToRootScreen(const ScreenTransition& transition = {});
    // Empties the stack and shows the screen as the new root.
    DisplayObject* resetTo(const QString& id, const ScreenTransition& transition = {});

    DisplayObject* activeScreen() const { return mActiveScreen; }
    // "" while there is no active screen.
    const QString& activeScreenId() const { return mActiveId; }
    QString rootScreenId() const;
    // History entries and the active screen.
    int stackCount() const;
    bool isTransitionActive() const;
    // Bottom first; the active screen is not part of it.
    const QList<HistoryEntry>& history() const { return mHistory; }

    void dispose() override;

protected:
    QList<HistoryEntry>& historyEntries() { return mHistory; }
    void draw() override;

private:
    DisplayObject* show(const QString& id, const ScreenProperties& restored,
                        const ScreenTransition& transition);
    void finishTransition();
    void transitionEnded();

    QHash<QString, ScreenFactory> mFactories;
    QList<HistoryEntry> mHistory;
    QPointer<DisplayObject> mActiveScreen;
    QString mActiveId;
    std::unique_ptr<TransitionRun> mTransition;
};

} // namespace platform
