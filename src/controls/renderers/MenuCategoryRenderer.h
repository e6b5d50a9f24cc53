#pragma once

#include "models/MenuTileItem.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class DisplayObject;
class Image;
class Label;
} // namespace platform

namespace app {

class MenuPicture;

// The square tile of a sub-section: its picture over the card, inset by 8 and cropped, and
// its name on a translucent band at the bottom as the account's section type says ("image":
// no name; "image_text2": wrapped, the band at most 68 high; else one line). The whole tile
// opens the section.
class MenuCategoryRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    // Twice the title size, the padding and 10.
    static constexpr qreal WRAPPED_BAND_MAX_HEIGHT = 68;

    MenuCategoryRenderer();

    // A section tile's name as the account's section type says: hidden with its band for
    // "image", wrapped for "image_text2", one line otherwise.
    static void styleNameBand(platform::Label* name, platform::DisplayObject* band);
    // The name on its band across the width, the band's bottom at the given y; a wrapped name's
    // band is at most WRAPPED_BAND_MAX_HEIGHT high.
    static void placeNameBand(platform::Label* name, platform::DisplayObject* band, qreal x, qreal bottom,
                              qreal width);

    MenuPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }

    void setOwner(platform::ListBase* owner) override;

protected:
    void commitData() override;

private:
    platform::Image* mShadow;
    platform::Image* mCard;
    MenuPicture* mPicture;
    platform::Image* mBand;
    platform::Label* mName;
};

} // namespace app
