#pragma once

namespace common {
class ClStackScreenNavigator;
}

namespace app {

// The screens of the stack, registered under their ids in a fixed order, each made anew
// whenever it is shown. The screens of subsystems still to come stand in as a plain base
// screen with their id as the title, until their own class takes the entry.
class ScreenRegistry
{
public:
    ScreenRegistry() = delete;

    static void registerScreens(common::ClStackScreenNavigator& navigator);
    // The makers of the pop-ups that PopupFactories opens.
    static void registerPopups();
};

} // namespace app
