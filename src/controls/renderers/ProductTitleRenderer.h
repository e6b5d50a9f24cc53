#pragma once

#include "controls/renderers/ProductSectionRenderer.h"

namespace platform {
class Button;
class Event;
class ImageLoader;
class Label;
} // namespace platform

namespace app {

// The title section of a product card: the picture, the name and, for a signed-in guest of an
// account with favourites, the favourite button on anything but a present. Two picture slots
// lie on top of each other, 8 in from the edges: the full picture from the image cache, and
// meanwhile the small preview from the shared texture cache. The picture area is as high as
// the full picture scaled to the inner width, or 0.4 of that width without a size.
//
// A record of another product redraws everything; one of the same product only the
// favourite button, so that the card's refreshes load nothing again. The favourite button
// sends {operation "FAVORITES", item: the record} on the owning list.
class ProductTitleRenderer : public ProductSectionRenderer
{
    Q_OBJECT
public:
    // The title's end from the right while the favourite button shows.
    static constexpr qreal FAVORITE_ROOM = 48;

    ProductTitleRenderer();

    platform::ImageLoader* standardSlot() const { return mStandard; }
    platform::ImageLoader* previewSlot() const { return mPreview; }
    platform::Label* titleLabel() const { return mTitle; }
    platform::Button* favoriteButton() const { return mFavorite; }
    qreal pictureHeight() const { return mPictureHeight; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    void sizePictures();
    void showPictures();
    void showFavorite();
    void cache_eventHandler(platform::Event& event);

    ProductCardSection mRecord;
    bool mHasRecord = false;
    // The width the pictures were last shown for; -1 after a new record.
    qreal mPicturesWidth = -1;
    qreal mPictureHeight = 0;
    // The full picture the section waits for; empty while it waits for none.
    QString mAwaited;
    platform::ImageLoader* mStandard;
    platform::ImageLoader* mPreview;
    platform::Label* mTitle;
    platform::Button* mFavorite;
};

} // namespace app
