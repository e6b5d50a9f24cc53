#pragma once

namespace app {

// A screen that shows something native above the display (the payment web page) and has to
// step aside while pop-ups are open: checkPopups() puts a still picture in its place while any
// pop-up is open and brings it back once none is.
class PopupAwareScreen
{
public:
    virtual ~PopupAwareScreen() = default;

    virtual void checkPopups() = 0;
};

} // namespace app
