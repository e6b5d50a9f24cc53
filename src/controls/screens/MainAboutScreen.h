#pragma once

#include "controls/screens/MainTabListPage.h"

namespace app {

// The about tab of the main screen: one MainAboutRenderer card per restaurant point of the
// account, in the data's order, made anew at every fill (its first commit, every later one)
// with the list left where the guest has it. A later tab built on the kept state hides its
// list, jumps to the kept place 0.1 s after its first fill and shows the list 0.1 s later; the
// position is applied once. Operation events from the list go on to the main screen unchanged.
class MainAboutScreen : public MainTabListPage
{
    Q_OBJECT
public:
    MainAboutScreen();

    void commitData() override;

protected:
    void initialize() override;
};

} // namespace app
