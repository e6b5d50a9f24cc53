#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

namespace app {

class CachedPicture;

// A thumbnail of a restaurant card's gallery strip: the item's preview picture covering the
// tile (the placeholder at most 0.75 of the tile's width). Data: a gallery item {id, preview,
// standard}. The theme gives it the list-item ripple; a tap is the strip's trigger.
class MainAboutGalleryRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    MainAboutGalleryRenderer(qreal width, qreal height);

    CachedPicture* picture() const { return mPicture; }

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override;
    void commitData() override;

private:
    CachedPicture* mPicture;
};

} // namespace app
