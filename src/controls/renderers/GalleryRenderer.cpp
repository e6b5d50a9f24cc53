/*
 * Shows one picture per page with a progress bar laid over its bottom edge. The picture's signals
 * drive the bar: progressed fills it while loading, and the end of the load hides it. Both
 * children have a fixed size from the constructor on.
 */
#include "controls/renderers/GalleryRenderer.h"

#include "controls/components/CachedPicture.h"
#include "data/Place.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/ProgressBar.h"

namespace app {

GalleryRenderer::GalleryRenderer(qreal width, qreal height)
    : mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Own, CachedPicture::PictureFit::Contain)),
      mBar(new platform::ProgressBar)
{
    setSize(width, height);
    mPicture->setSize(width, height);
    addChild(mPicture);
    mBar->setSize(width, BAR_HEIGHT);
    mBar->setPos(0, height - BAR_HEIGHT);
    mBar->setVisible(false);
    addChild(mBar);
    connect(mPicture, &CachedPicture::loadProgress, this, &GalleryRenderer::progressed);
    connect(mPicture, &CachedPicture::loadEnded, this, [this] { mBar->setVisible(false); });
    _trigger = new platform::TapRecognizer(this);
}

void GalleryRenderer::commitData()
{
    // Clears what the former item's load left in the bar. This comes before setModel, so that
    // progress reported during that call is not overwritten.
    mBar->setVisible(false);
    mBar->setValue(0);
    mPicture->setModel(Place::getImageData(data().toMap().value(QStringLiteral("standard")).toString()));
}

void GalleryRenderer::progressed(qint64 loaded, qint64 total)
{
    // Without a total there is nothing to show.
    if (total <= 0)
        return;
    // With 500 of 1000 loaded the bar shows at 0.5; at 990 of 1000 the share reaches 0.99 and the
    // bar hides.
    const qreal share = qreal(loaded) / qreal(total);
    mBar->setValue(share);
    mBar->setVisible(share < BAR_HIDES_AT);
}

} // namespace app
