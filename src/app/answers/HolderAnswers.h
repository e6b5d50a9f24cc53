#pragma once

#include "common/events/ApiEvent.h"

namespace app {

class AnswerDispatcher;
class ScreenStack;
class ShellAlerts;
class StartupSequence;

// The answers that drive the start: the holder's objects ("owc_100": settings, languages and
// accounts, then the language choice or the account choice) and its start notices ("nos200",
// "nos201"). A holder request that is refused ("owc_101"), has no accounts or comes without a
// known code leaves the loading screen in its repeat state. Start notices that fail or come
// without a known code count as an empty list, so the start never waits for them, and turn
// the loading screen to its repeat state too, whose repeat asks again.
class HolderAnswers
{
public:
    HolderAnswers(ScreenStack& screens, ShellAlerts& alerts, StartupSequence& startup);

    void install(AnswerDispatcher& answers);

    // A "nos200" or "nos201" has come in this run.
    bool startNoticesAnswered() const { return mStartNoticesAnswered; }

private:
    void holderObjects(const common::ApiEvent& event);
    void holderRefused();
    void chooseLanguage(const QJsonArray& languages);
    void startNotices(const common::ApiEvent& event);
    void startNoticesMissing();
    void showRepeat();

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    StartupSequence& mStartup;
    bool mStartNoticesAnswered = false;
};

} // namespace app
