#pragma once

namespace common {
class ClStackScreenNavigator;
}

namespace app {

// The screens of the stack, registered under their ids in a fixed order, each made anew
// whenever it is shown.
class ScreenRegistry
{
public:
    ScreenRegistry() = delete;

    static void registerScreens(common::ClStackScreenNavigator& navigator);
    // The makers of the pop-ups that PopupFactories opens.
    static void registerPopups();
};

} // namespace app
