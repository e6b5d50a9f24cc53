#pragma once

#include "controls/screens/MainTabPage.h"

namespace app {

// A tab of the profile screen. Besides what every tab page does, it refreshes its loading and
// empty state when the profile screen asks after a server answer, redraws its rows after a
// cart change, and writes its entry of the shared tab state when the profile screen is
// covered while it is selected.
class ProfileTabPage : public MainTabPage
{
    Q_OBJECT
public:
    using MainTabPage::MainTabPage;

    virtual void checkLoadingStatus() {}
    virtual void updateList() {}
    virtual void keepState() {}

protected:
    // The whole page takes touches, so that a swipe can begin anywhere on it.
    bool hitsOwnArea() const override { return true; }
};

} // namespace app
