#pragma once

#include <QVariantMap>

namespace app {

class HolderAnswers;
class OperationRouter;
class ScreenStack;
class StartupSequence;

// The router's rows for the screens of the start-up: the language chosen ("languageScreen",
// "locale"), the account chosen ("placesScreen", "APPLY") and the loading screen's repeat
// ("loadScreen", "REPEAT").
class StartupOperations
{
public:
    StartupOperations(ScreenStack& screens, StartupSequence& startup, const HolderAnswers& answers);

    void install(OperationRouter& router);

private:
    void language_localeHandler(const QVariantMap& data);
    void places_applyHandler(const QVariantMap& data);
    void load_repeatHandler();

    ScreenStack& mScreens;
    StartupSequence& mStartup;
    const HolderAnswers& mAnswers;
};

} // namespace app
