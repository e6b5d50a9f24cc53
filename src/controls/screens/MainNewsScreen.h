#pragma once

#include "controls/screens/MainTabListPage.h"

namespace app {

// The news tab of the main screen: every news item of the account in the data's order, one
// MainNewsRenderer row each, filled at the tab's first commit and kept for its life. A tap on
// a row's card sends "NEWS" with its item. A later tab built on the kept state hides its list,
// glides back to the kept place 0.1 s after its first commit (over 0.1 s) and shows the list
// 0.1 s later. The kept position is applied once: later commits of the same tab leave the list
// where the guest is.
class MainNewsScreen : public MainTabListPage
{
    Q_OBJECT
public:
    static constexpr double GLIDE_SECONDS = 0.1;

    MainNewsScreen();

    void commitData() override;

protected:
    void initialize() override;

private:
    bool mFilled = false;
};

} // namespace app
