#include "controls/components/MenuPicture.h"

#include "common/utils/managers/ApiManager.h"
#include "platform/toolkit/ListBase.h"
#include "theme/Assets.h"

namespace app {

using platform::Event;

MenuPicture::MenuPicture()
{
    setTextureQueueDuration(TEXTURE_QUEUE_SECONDS);
    addEventListener(Event::IO_ERROR, this, [this](Event&) { failed(); });
}

void MenuPicture::setPicture(const common::ImageModel& picture)
{
    if (picture.source.isEmpty()) {
        mFailedSource.clear();
        setSource(platform::Texture());
        return;
    }
    const QUrl address(picture.source);
    // A failed address is not fetched again on every refresh of the list.
    if (picture.source == mFailedSource)
        return;
    if (!common::ApiManager::isAllowedAddress(address)) {
        mFailedSource = picture.source;
        setSource(Assets::defaultTexture);
        return;
    }
    mFailedSource.clear();
    setSource(address);
}

void MenuPicture::setPictureOrPlaceholder(const common::ImageModel& picture)
{
    if (picture.source.isEmpty())
        setSource(Assets::defaultTexture);
    else
        setPicture(picture);
}

void MenuPicture::followList(platform::ListBase* list)
{
    if (list == mList)
        return;
    if (mList) {
        mList->removeEventListeners(Event::SCROLL_START, this);
        mList->removeEventListeners(Event::SCROLL_COMPLETE, this);
    }
    mList = list;
    setDelayTextureCreation(list && list->isScrolling());
    if (!list)
        return;
    list->addEventListener(Event::SCROLL_START, this, [this](Event&) { setDelayTextureCreation(true); });
    list->addEventListener(Event::SCROLL_COMPLETE, this, [this](Event&) { setDelayTextureCreation(false); });
}

void MenuPicture::failed()
{
    mFailedSource = sourceUrl().toString();
    setSource(Assets::defaultTexture);
}

} // namespace app
