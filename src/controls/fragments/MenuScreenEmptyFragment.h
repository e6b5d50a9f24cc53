#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// What a level without sections or products shows over the whole screen: the empty-menu
// picture, its centre 40 above the middle, and 16 under it "SCREEN_MENU_MESSAGE_EMPTY",
// centred and wrapped, 32 from both sides. The presents catalogue shows it too.
class MenuScreenEmptyFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    MenuScreenEmptyFragment();

    platform::Label* messageLabel() const { return mMessage; }

protected:
    void draw() override;

private:
    platform::Image* mPicture;
    platform::Label* mMessage;
};

} // namespace app
