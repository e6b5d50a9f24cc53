/*
 * Loads a menu picture from an address and covers the waiting and the failure with the default
 * picture. While loading, a separate child image shows it; after a failure or a refused address it
 * becomes the loader's own source. followList() ties the loader to a list, so that decoding and
 * texture creation wait until scrolling ends.
 */
#include "controls/components/MenuPicture.h"

#include "common/utils/managers/ApiManager.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ListBase.h"
#include "theme/Assets.h"

namespace app {

using platform::Event;

MenuPicture::MenuPicture() : mPlaceholder(new platform::Image(Assets::defaultTexture))
{
    setTextureQueueDuration(TEXTURE_QUEUE_SECONDS);
    addEventListener(Event::IO_ERROR, this, [this](Event&) { failed(); });
    mPlaceholder->setTouchable(false);
    mPlaceholder->setVisible(false);
    addRawChildAt(mPlaceholder, 0);
}

void MenuPicture::setPicture(const common::ImageModel& picture, Placeholder placeholder)
{
    // Cleared first, since the early returns below leave no load to wait for; only a started load
    // sets it again.
    mWantsPlaceholder = false;
    if (picture.source.isEmpty()) {
        mFailedSource.clear();
        setSource(placeholder == Placeholder::WhileLoadingOrAbsent ? Assets::defaultTexture
                                                                   : platform::Texture());
        return;
    }
    const QUrl address(picture.source);
    // A failed address is not fetched again on every refresh of the list.
    if (picture.source == mFailedSource)
        return;
    // A refused address is remembered like a failed one, so the next refresh stops at the test
    // above.
    if (!common::ApiManager::isAllowedAddress(address)) {
        mFailedSource = picture.source;
        setSource(Assets::defaultTexture);
        return;
    }
    mFailedSource.clear();
    setSource(address);
    mWantsPlaceholder = placeholder != Placeholder::None;
    invalidate(Invalidation::Data);
}

bool MenuPicture::showsPlaceholder() const
{
    return mWantsPlaceholder && !isLoaded();
}

void MenuPicture::draw()
{
    // The base class draws first, so that the placeholder is decided on the loader's state after
    // it.
    ImageLoader::draw();
    mPlaceholder->setVisible(showsPlaceholder());
    if (!mPlaceholder->isVisible())
        return;
    // Whole and centred, as the default picture shows in place of a failed one.
    const QSizeF picture = Assets::defaultTexture->size();
    // The smaller ratio keeps the picture whole, and it may also enlarge it: 50 by 50 in a box of
    // 200 by 100 gets min(4, 2) = 2, so 100 by 100 starting at x 50.
    const qreal fit = std::min(width() / picture.width(), height() / picture.height());
    mPlaceholder->setSize(picture.width() * fit, picture.height() * fit);
    mPlaceholder->setPos((width() - mPlaceholder->width()) / 2, (height() - mPlaceholder->height()) / 2);
}

void MenuPicture::followList(platform::ListBase* list)
{
    if (list == mList)
        return;
    // The former list must no longer steer this picture, or its scrolling would hold or free the
    // loading here.
    if (mList) {
        mList->removeEventListeners(Event::SCROLL_START, this);
        mList->removeEventListeners(Event::SCROLL_COMPLETE, this);
    }
    mList = list;
    // Takes over the present state, because a list already scrolling has sent its start event
    // before this view listens. A null list ends the hold.
    holdWhileScrolling(list && list->isScrolling());
    if (!list)
        return;
    list->addEventListener(Event::SCROLL_START, this, [this](Event&) { holdWhileScrolling(true); });
    list->addEventListener(Event::SCROLL_COMPLETE, this, [this](Event&) { holdWhileScrolling(false); });
}

void MenuPicture::holdWhileScrolling(bool hold)
{
    setDelayTextureCreation(hold);
    setDelayDecoding(hold);
}

void MenuPicture::failed()
{
    // The address is read before setSource() replaces it with the default texture.
    mFailedSource = sourceUrl().toString();
    setSource(Assets::defaultTexture);
}

} // namespace app
