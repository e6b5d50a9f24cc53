#pragma once

#include "common/models/ImageModel.h"
#include "platform/toolkit/ImageLoader.h"

#include <QPointer>

namespace platform {
class Image;
class ListBase;
} // namespace platform

namespace app {

// A picture of the menu data in a list item: loaded through the shared texture cache, its
// texture made 0.5 s after the last one at the earliest and never while the list that owns
// the item scrolls. A picture that fails, and one whose address the transport's rule refuses,
// shows the default picture; a record without an address shows nothing, or with the
// placeholder rule the default picture, which then also shows while the picture loads.
class MenuPicture : public platform::ImageLoader
{
    Q_OBJECT
public:
    static constexpr double TEXTURE_QUEUE_SECONDS = 0.5;

    MenuPicture();

    void setPicture(const common::ImageModel& picture);
    // The same, but the default picture shows for a record without an address and until the
    // picture has loaded.
    void setPictureOrPlaceholder(const common::ImageModel& picture);
    // The default picture stands in for one that loads.
    bool showsPlaceholder() const;
    // Takes over the list's scrolling state and follows it; null stops following.
    void followList(platform::ListBase* list);

protected:
    void draw() override;

private:
    void failed();

    QPointer<platform::ListBase> mList;
    QString mFailedSource;
    platform::Image* mPlaceholder;
    bool mWantsPlaceholder = false;
};

} // namespace app
