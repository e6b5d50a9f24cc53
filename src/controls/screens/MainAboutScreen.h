#pragma once

#include "controls/screens/MainTabPage.h"

namespace platform {
class List;
} // namespace platform

namespace app {

// The about tab of the main screen: one MainAboutRenderer card per restaurant point of the
// account, in the data's order, made anew at every fill (its first commit, every later one)
// with the list left where the guest has it. When the tab goes it keeps its scroll position
// under its id in the tab state; a later tab built on that state hides its list, jumps there
// 0.1 s after its first fill and shows the list 0.1 s later; the position is applied once.
// Operation events from the list go on to the main screen unchanged.
class MainAboutScreen : public MainTabPage
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;

    MainAboutScreen();

    void commitData() override;
    void dispose() override;

    platform::List* list() const { return mList; }
    bool isRestorePending() const { return isScrollRestorePending(); }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::List* mList = nullptr;
};

} // namespace app
