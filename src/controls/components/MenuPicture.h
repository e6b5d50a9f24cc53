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
// texture made 0.5 s after the last one at the earliest, and neither decoded nor made while
// the list that owns the item scrolls (a fling passes many pictures it never shows). A
// picture that fails, and one whose address the transport's rule refuses, shows the default
// picture; the placeholder rule says whether the default picture also stands in while the
// picture loads, and for a record without an address.
class MenuPicture : public platform::ImageLoader
{
    Q_OBJECT
public:
    static constexpr double TEXTURE_QUEUE_SECONDS = 0.5;

    enum class Placeholder
    {
        // Nothing shows until the picture has loaded, nor without an address.
        None,
        // The default picture until the picture has loaded; nothing without an address.
        WhileLoading,
        // The default picture until the picture has loaded, and without an address.
        WhileLoadingOrAbsent,
    };

    MenuPicture();

    void setPicture(const common::ImageModel& picture, Placeholder placeholder = Placeholder::None);
    // The default picture stands in for one that loads.
    bool showsPlaceholder() const;
    // Takes over the list's scrolling state and follows it; null stops following.
    void followList(platform::ListBase* list);

protected:
    void draw() override;

private:
    void failed();
    void holdWhileScrolling(bool hold);

    QPointer<platform::ListBase> mList;
    QString mFailedSource;
    platform::Image* mPlaceholder;
    bool mWantsPlaceholder = false;
};

} // namespace app
