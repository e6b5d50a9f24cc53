#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

namespace platform {
class ProgressBar;
} // namespace platform

namespace app {

class CachedPicture;

// A page of the gallery pop-up: the item's full-size picture fitted whole inside the page (the
// placeholder at its own size until it comes), with a 4 px bar along the bottom edge that fills
// while a picture of announced size loads and goes from 99 % on and when the load ends. Data: a
// gallery item {id, preview, standard}.
class GalleryRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal BAR_HEIGHT = 4;
    static constexpr qreal BAR_HIDES_AT = 0.99;

    GalleryRenderer(qreal width, qreal height);

    CachedPicture* picture() const { return mPicture; }
    platform::ProgressBar* progressBar() const { return mBar; }

protected:
    void commitData() override;

private:
    void progressed(qint64 loaded, qint64 total);

    CachedPicture* mPicture;
    platform::ProgressBar* mBar;
};

} // namespace app
