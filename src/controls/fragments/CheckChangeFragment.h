#pragma once

#include "controls/fragments/CheckPanelFragment.h"

namespace app {

class ToggleRow;

// The banknote a cash payer needs change from: none, 500, 1000 or 5000, stored at once as
// `shortChange` of User.
class CheckChangeFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    static inline const QList<int> BANKNOTES{0, 500, 1000, 5000};

    CheckChangeFragment();

    // Selects the stored banknote; any other value selects none.
    void commitData();
    ToggleRow* buttons() const { return mButtons; }

private:
    ToggleRow* mButtons;
};

} // namespace app
