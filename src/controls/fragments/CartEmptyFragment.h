#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Button;
class Image;
class Label;
} // namespace platform

namespace app {

// What an empty cart shows under the app bar: the empty-cart picture, the message and a
// button back to the menu, one centred column. The button sends TRIGGERED.
class CartEmptyFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    CartEmptyFragment();

    void setTexts(const QString& message, const QString& button);

    platform::Label* messageLabel() const { return mMessage; }
    platform::Button* button() const { return mButton; }

protected:
    void draw() override;

private:
    platform::Image* mPicture;
    platform::Label* mMessage;
    platform::Button* mButton;
};

} // namespace app
