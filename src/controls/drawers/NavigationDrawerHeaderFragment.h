#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class ImageLoader;
class Label;
} // namespace platform

namespace app {

// The top of the navigation drawer, 144 high: the header picture, the logo and, for a guest
// who is signed in, the photo icon with the guest's name, phone and outside loyalty points.
class NavigationDrawerHeaderFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 144;
    static constexpr qreal EDGE = 16;
    static constexpr qreal PHOTO_SIZE = 64;
    static constexpr qreal LOGO_MAX_HEIGHT = 64;
    static constexpr qreal LINE_OVERLAP = 6;

    platform::ImageLoader* photo() const { return mPhoto; }
    platform::ImageLoader* logo() const { return mLogo; }
    platform::Label* name() const { return mName; }
    platform::Label* phone() const { return mPhone; }
    platform::Label* points() const { return mPoints; }

    // Shows the guest as User holds them now.
    void commitData();

protected:
    void initialize() override;
    void draw() override;

private:
    platform::Label* headerLabel();
    void fitLogo();

    platform::ImageLoader* mPhoto = nullptr;
    platform::ImageLoader* mLogo = nullptr;
    platform::Label* mName = nullptr;
    platform::Label* mPhone = nullptr;
    platform::Label* mPoints = nullptr;
};

} // namespace app
