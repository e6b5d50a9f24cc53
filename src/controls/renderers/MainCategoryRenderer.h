#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

class CachedPicture;

// A square tile of the home page's menu grid: the section's picture over the whole tile and
// its name on a translucent band along the bottom, as the account's section type says
// ("image": no name; "image_text2": wrapped, the band at most 68 high; else one line). Its
// data is the section's record (see CategoryObject::toVariant); the whole tile is the tap
// target.
class MainCategoryRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal BAND_ALPHA = 0.7;

    // The side is fixed for the tile's life.
    explicit MainCategoryRenderer(qreal side);

    CachedPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }

protected:
    void commitData() override;

private:
    qreal mSide;
    CachedPicture* mPicture;
    platform::Image* mBand;
    platform::Label* mName;
};

} // namespace app
