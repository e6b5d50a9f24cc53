#pragma once

#include "controls/screens/ChoiceScreen.h"

namespace app {

// The choice among the holder's languages, with the current locale's preselected (else the
// first). It changes nothing itself: the button reports the selected language record
// ("languageScreen", "locale", item).
class LanguageScreen : public ChoiceScreen
{
    Q_OBJECT
public:
    LanguageScreen();

    void takeDefaultChoice() override;

protected:
    void commitData() override;
    void confirm() override;
};

} // namespace app
