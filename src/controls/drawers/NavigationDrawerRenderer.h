#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class ImageLoader;
class Label;
} // namespace platform

namespace app {

// An item of the navigation drawer: its 24-point icon (a texture or a picture address) in the
// accent colour, its title and, for items with a "text", a caption under it. The row darkens
// while a touch rests on it; a tap triggers it.
class NavigationDrawerRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal ICON_SIZE = 24;
    static constexpr qreal EDGE = 16;
    static constexpr qreal TEXT_LEFT = 56;
    static constexpr qreal CAPTION_OVERLAP = 6;

    static platform::StyleProviderSlot& globalStyleProvider();

    platform::ImageLoader* icon() const { return mIcon; }
    platform::Label* title() const { return mTitle; }
    // Null while the item has no caption.
    platform::Label* caption() const { return mCaption; }
    platform::Image* pressedBackground() const { return mBackground; }

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void initialize() override;
    void commitData() override;

private:
    void showCaption(const QString& text);

    platform::Image* mBackground = nullptr;
    platform::ImageLoader* mIcon = nullptr;
    platform::Label* mTitle = nullptr;
    platform::Label* mCaption = nullptr;
};

} // namespace app
