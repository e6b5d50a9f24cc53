#pragma once

#include "controls/screens/MainTabPage.h"

namespace platform {
class List;
} // namespace platform

namespace app {

// The news tab of the main screen: every news item of the account in the data's order, one
// MainNewsRenderer row each, filled at the tab's first commit and kept for its life. A tap on
// a row's card sends "NEWS" with its item. When the tab goes it keeps its scroll position
// under its id in the tab state; a later tab built on that state hides its list, scrolls back
// there 0.1 s after its first commit (over 0.1 s) and shows the list 0.1 s later. The kept
// position is applied once: later commits of the same tab leave the list where the guest is.
class MainNewsScreen : public MainTabPage
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;
    static constexpr double RESTORE_SECONDS = 0.1;

    MainNewsScreen();

    void commitData() override;
    void dispose() override;

    platform::List* list() const { return mList; }
    bool isRestorePending() const { return isScrollRestorePending(); }

protected:
    void initialize() override;
    void draw() override;

private:
    platform::List* mList = nullptr;
    bool mFilled = false;
};

} // namespace app
