#pragma once

#include "common/models/ImageModel.h"
#include "platform/toolkit/ImageLoader.h"

#include <QPointer>

namespace platform {
class ListBase;
}

namespace app {

// A picture of the menu data in a list item: loaded through the shared texture cache, its
// texture made 0.5 s after the last one at the earliest and never while the list that owns
// the item scrolls. A picture that fails, and one whose address the transport's rule refuses,
// shows the default picture; a record without an address shows nothing.
class MenuPicture : public platform::ImageLoader
{
    Q_OBJECT
public:
    static constexpr double TEXTURE_QUEUE_SECONDS = 0.5;

    MenuPicture();

    void setPicture(const common::ImageModel& picture);
    // The same, but a record without an address shows the default picture.
    void setPictureOrPlaceholder(const common::ImageModel& picture);
    // Takes over the list's scrolling state and follows it; null stops following.
    void followList(platform::ListBase* list);

private:
    void failed();

    QPointer<platform::ListBase> mList;
    QString mFailedSource;
};

} // namespace app
