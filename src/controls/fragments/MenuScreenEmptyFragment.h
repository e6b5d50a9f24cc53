#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// What a level without sections or products shows over the whole screen: the empty-menu
// picture, its centre 40 above the middle, and 16 under it "SCREEN_MENU_MESSAGE_EMPTY",
// centred and wrapped, 32 from both sides. The presents catalogue shows it too, and the
// profile's lists show the same block with their own picture and message.
class MenuScreenEmptyFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    MenuScreenEmptyFragment();
    MenuScreenEmptyFragment(const platform::Texture& picture, const QString& messageKey);

    platform::Label* messageLabel() const { return mMessage; }

protected:
    void draw() override;

private:
    platform::Image* mPicture;
    platform::Label* mMessage;
};

} // namespace app
