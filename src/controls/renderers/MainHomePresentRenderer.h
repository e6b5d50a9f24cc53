#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

class CachedPicture;

// A square tile of the home page's presents strip: the present's picture over the whole
// tile and, on a translucent band over its lower part, its name and its points price next
// to the points icon. Its data is {"present": a ProductObject, "index": its place in the
// strip}; the whole tile is the tap target.
class MainHomePresentRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal BAND_ALPHA = 0.5;
    static constexpr qreal ICON_SIDE = 16;

    // The side is fixed for the tile's life.
    explicit MainHomePresentRenderer(qreal side);

    CachedPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* priceLabel() const { return mPrice; }

protected:
    void commitData() override;

private:
    qreal mSide;
    CachedPicture* mPicture;
    platform::Image* mBand;
    platform::Label* mName;
    platform::Image* mIcon;
    platform::Label* mPrice;
};

} // namespace app
