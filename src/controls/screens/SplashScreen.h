#pragma once

#include "platform/toolkit/Screen.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The look of the screens the guest waits on: the splash picture over the whole screen and,
// at the bottom, a light panel with the busy spinner and a message below it. The spinner sits
// in a slot of its own size, where a subclass may show a picture in its place.
class SplashScreen : public platform::Screen
{
    Q_OBJECT
public:
    // The splash picture cut to the stage's ratio, at the stage's size.
    static platform::Image* splashPicture();

    platform::DisplayObject* spinner() const { return mSpinner; }
    platform::Label* message() const { return mMessage; }

protected:
    // The message takes the style name, when one is given.
    SplashScreen(QRgb spinnerColor, const QString& messageStyle);

    void initialize() override;

    platform::LayoutGroup* panel() const { return mPanel; }
    platform::LayoutGroup* spinnerSlot() const { return mSpinnerSlot; }

private:
    QRgb mSpinnerColor;
    QString mMessageStyle;
    platform::LayoutGroup* mPanel = nullptr;
    platform::LayoutGroup* mSpinnerSlot = nullptr;
    platform::DisplayObject* mSpinner = nullptr;
    platform::Label* mMessage = nullptr;
};

} // namespace app
