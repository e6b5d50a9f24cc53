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
// picture, the theme's placeholder shows centred (by the placeholder fit) and the cache is
// asked to load it; the view tells of the load's progress and end, and looks again when the
// cache reports the picture loaded. A loaded picture becomes a texture of this view's own that
// covers the box, cropped to keep its proportions, or fits inside it whole; the view releases
// it when another picture takes its place and when it is disposed. The placeholder is never
// released.
class CachedPicture : public platform::Control
{
    Q_OBJECT
public:
    // How the placeholder sits in the box: unstretched, made smaller where three quarters of
    // the box's width (or height) is less than its own; fitted whole inside the box, never
    // enlarged; or at its own size.
    enum class PlaceholderFit
    {
        Width,
        Height,
        Inside,
        Own
    };
    // How a loaded picture takes the box: covering it (cropped), or whole inside it.
    enum class PictureFit
    {
        Cover,
        Contain
    };

    explicit CachedPicture(PlaceholderFit fit, PictureFit pictureFit = PictureFit::Cover);

    // Shows the model's picture, or the placeholder until the cache has it; a model without
    // source shows the placeholder for good.
    void setModel(const common::ImageModel& model);
    const common::ImageModel& model() const { return mModel; }
    // A loaded picture shows (not the placeholder).
    bool hasPicture() const { return !mTexture.isNull(); }
    // The cache loads the picture for this view.
    bool isWaiting() const { return mListening; }
    platform::Image* image() const { return mImage; }

    void dispose() override;

signals:
    // Bytes of the picture loaded so far and the total, 0 when the server does not announce it.
    void loadProgress(qint64 loaded, qint64 total);
    // The cache's load for this view ended: loaded, or failed.
    void loadEnded(bool loaded);

protected:
    void draw() override;

private:
    void update();
    void release();
    void listen(bool on);
    void cacheHandler(platform::Event& event);

    void drawPlaceholder(const QSizeF& box);

    PlaceholderFit mFit;
    PictureFit mPictureFit;
    common::ImageModel mModel;
    platform::Texture mTexture;
    // The address the texture was made from.
    QString mTextureSource;
    platform::Image* mImage;
    bool mListening = false;
};

} // namespace app
