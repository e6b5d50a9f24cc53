/*
 * Shows a news record as a picture with a time badge over it, and empties both when the page has
 * no record. Content is set in the commit, places in the layout step, which needs the page's size.
 */
#include "controls/renderers/NewsRenderer.h"

#include "controls/components/CachedPicture.h"
#include "controls/components/NewsTimeBadge.h"
#include "data/Place.h"
#include "models/NewsObject.h"
#include "platform/engine/TapRecognizer.h"

namespace app {

NewsRenderer::NewsRenderer()
    : mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Height)), mBadge(new NewsTimeBadge)
{
    addChild(mPicture);
    addChild(mBadge);
    _trigger = new platform::TapRecognizer(this);
}

void NewsRenderer::commitData()
{
    if (!data().isValid()) {
        // An empty page shows no picture and counts no time.
        mPicture->setModel({});
        mBadge->setItem(std::nullopt);
        return;
    }
    const NewsObject item = NewsObject::fromVariant(data());
    mBadge->setItem(item);
    mPicture->setModel(Place::getImageData(item.preview));
}

void NewsRenderer::updateChildrenLayout()
{
    mPicture->setSize(width(), height());
    // The badge's height follows its content, so it is brought up to date before the badge is set
    // on the bottom edge.
    mBadge->validate();
    mBadge->setPos(0, height() - mBadge->height());
}

} // namespace app
