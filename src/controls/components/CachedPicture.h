#pragma once

#include "common/models/ImageModel.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/Control.h"

namespace platform {
class Event;
class Image;
} // namespace platform

namespace app {

// A picture of the menu data, taken from the app's image cache. While the cache lacks the
// picture, the theme's placeholder shows unstretched and centred (made smaller where three
// quarters of the box's width, or height, is less than its own) and the cache is asked to load
// it; the view looks again when the cache reports the picture loaded. A loaded picture becomes
// a texture of this view's own that covers the box, cropped to keep its proportions; the view
// releases it when another picture takes its place and when it is disposed. The placeholder
// is never released.
class CachedPicture : public platform::Control
{
    Q_OBJECT
public:
    // Which side of the box limits the placeholder.
    enum class PlaceholderFit
    {
        Width,
        Height
    };

    explicit CachedPicture(PlaceholderFit fit);

    // Shows the model's picture, or the placeholder until the cache has it; a model without
    // source shows the placeholder for good.
    void setModel(const common::ImageModel& model);
    const common::ImageModel& model() const { return mModel; }
    // A loaded picture shows (not the placeholder).
    bool hasPicture() const { return !mTexture.isNull(); }
    platform::Image* image() const { return mImage; }

    void dispose() override;

protected:
    void draw() override;

private:
    void update();
    void release();
    void listen(bool on);
    void cacheHandler(platform::Event& event);

    PlaceholderFit mFit;
    common::ImageModel mModel;
    platform::Texture mTexture;
    // The address the texture was made from.
    QString mTextureSource;
    platform::Image* mImage;
    bool mListening = false;
};

} // namespace app
