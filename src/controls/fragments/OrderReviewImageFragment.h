#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/LayoutGroup.h"

#include <QImage>

namespace platform {
class Button;
class Image;
} // namespace platform

namespace app {

// The photo of an order review in a square, filling it and cut at its edges, with a close
// button in its top right corner; the button sends CHANGE. The view's texture is released
// when the photo changes and when it is disposed.
class OrderReviewImageFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal SIDE = 128;

    OrderReviewImageFragment();

    void setPhoto(const QImage& photo);
    bool hasPhoto() const { return !mTexture.isNull(); }

    platform::Image* picture() const { return mPicture; }
    platform::Button* closeButton() const { return mClose; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    platform::Texture mTexture;
    platform::Image* mPicture = nullptr;
    platform::Button* mClose = nullptr;
};

} // namespace app
