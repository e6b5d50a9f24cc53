/*
 * Shows one gallery item as a picture tile of fixed size: the constructor gives the tile and its
 * picture the same dimensions, and a data commit only swaps the picture's model for one made from
 * the item's "preview" value.
 */
#include "controls/renderers/MainAboutGalleryRenderer.h"

#include "controls/components/CachedPicture.h"
#include "data/Place.h"
#include "platform/engine/TapRecognizer.h"
#include "theme/RendererStyleSlots.h"

namespace app {

MainAboutGalleryRenderer::MainAboutGalleryRenderer(qreal width, qreal height)
    : mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Width))
{
    setSize(width, height);
    mPicture->setSize(width, height);
    addChild(mPicture);
    _trigger = new platform::TapRecognizer(this);
}

platform::StyleProviderSlot& MainAboutGalleryRenderer::styleProviderSlot() const
{
    return RendererStyleSlots::mainAboutGalleryRenderer();
}

void MainAboutGalleryRenderer::commitData()
{
    mPicture->setModel(Place::getImageData(data().toMap().value(QStringLiteral("preview")).toString()));
}

} // namespace app
