#pragma once

namespace app {

// A screen of tabs that the main controller opens on a given tab (the main screen, the
// profile), by the tab's index; the choice holds also when the screen is not built yet.
class TabbedScreen
{
public:
    virtual ~TabbedScreen() = default;

    virtual void setCurrentPageIndex(int index) = 0;
    // Brings the home tab's menu block into view, or marks the tab to do so when it shows; a
    // screen without such a block does nothing.
    virtual void scrollToMenu() {}
};

} // namespace app
