/*
 * Supplies screens with pictures from the AtlasRegion statics, which are regions of the theme
 * atlas, and from a few textures kept in one shared State. Each theme build runs init, which
 * refills the regions and the cart frames; before the first one they are null or empty. The
 * attribution and the loader frames come from BuiltInAssets on first request and stay through
 * later theme builds, while the background changes only through setBackgroundBitmapData.
 */
#include "theme/Assets.h"

#include "theme/AppTheme.h"
#include "theme/BuiltInAssets.h"
#include "values/DeliveryType.h"

namespace app {

namespace {

// The loader picture is made at this scale; the attribution goes in without one, at one pixel per
// point.
constexpr qreal ATLAS_SCALE = 2;
const QString CART_FRAMES = QStringLiteral("animation_cart_");

// The textures that are not regions of the theme atlas.
struct State
{
    QList<platform::Texture> cartFrames;
    platform::Texture attribution;
    platform::Texture background;
    std::unique_ptr<platform::TextureAtlas> loader;
};

// Built on the first call rather than at program start, so no texture exists before the
// application does.
State& state()
{
    static State instance;
    return instance;
}

} // namespace

void Assets::init(const platform::TextureAtlas& atlas)
{
    // Each take frees the region's previous texture, so a reference got from
    // AtlasRegion::texture() is good only until the next init.
    for (AtlasRegion* region : AtlasRegion::all())
        region->take(atlas);
    state().cartFrames = atlas.textures(CART_FRAMES);
}

QStringList Assets::regionNames()
{
    QStringList names;
    for (const AtlasRegion* region : AtlasRegion::all())
        names << region->name();
    return names;
}

const QList<platform::Texture>& Assets::cartAnimationTextures()
{
    return state().cartFrames;
}

const platform::Texture& Assets::poweredByGoogleTexture()
{
    platform::Texture& attribution = state().attribution;
    if (attribution.isNull())
        attribution = platform::Texture::fromImage(BuiltInAssets::mapAttribution());
    return attribution;
}

platform::Image* Assets::getQuad(QRgb color, qreal alpha)
{
    platform::Image* quad = AppTheme::createPlainSkin(quadTexture, AppTheme::sgQuad);
    quad->setColor(color);
    quad->setAlpha(alpha);
    return quad;
}

platform::Image* Assets::separator(QRgb color, qreal height, qreal width)
{
    platform::Image* line = getQuad(color);
    // Zero keeps the quad's own size: separator(color, 1) sets the height to 1 and leaves the
    // width alone.
    if (height != 0)
        line->setHeight(height);
    if (width != 0)
        line->setWidth(width);
    return line;
}

platform::Image* Assets::background(qreal width, qreal height)
{
    platform::Image* picture = AppTheme::createPlainSkin(quadTexture, sgQuad);
    picture->setWidth(width);
    picture->setHeight(height);
    return picture;
}

platform::Image* Assets::getStepsQuad()
{
    return AppTheme::createPlainSkin(loyaltyStepsPopupBackgroundTexture, AppTheme::sgQuad);
}

platform::Image* Assets::shadow()
{
    return AppTheme::createPlainSkin(shadowZ1Texture, SHADOW_Z1_SCALE_GRID);
}

platform::Image* Assets::newsTimeBackground()
{
    return AppTheme::createPlainSkin(newsTimeBackgroundTexture, NEWS_TIME_BACKGROUND_SCALE_GRID);
}

platform::Image* Assets::rendererMainAboutWorktime()
{
    return AppTheme::createPlainSkin(rendererMainAboutWorktimeTexture, sg_rendererMainAboutWorktime);
}

platform::Image* Assets::labelLink()
{
    return AppTheme::createPlainSkin(labelLinkTexture, LABEL_LINK_SCALE_GRID);
}

// The region converts to a Texture on return, so before init even a known value gives a null one.
platform::Texture Assets::getDeliveryTexture(int value)
{
    switch (value) {
    case DeliveryType::COURIER:
        return deliveryCourierTexture;
    case DeliveryType::SELF:
        return deliverySelfTexture;
    case DeliveryType::RESTAURANT:
        return deliveryRestaurantTexture;
    default:
        return {};
    }
}

const platform::TextureAtlas& Assets::loaderAtlas()
{
    std::unique_ptr<platform::TextureAtlas>& loader = state().loader;
    // BuiltInAssets hands over its early decoded loader picture once and decodes anew after that,
    // so the atlas is kept.
    if (!loader)
        loader = std::make_unique<platform::TextureAtlas>(
            platform::Texture::fromImage(BuiltInAssets::loaderPicture(), ATLAS_SCALE),
            BuiltInAssets::loaderDescription());
    return *loader;
}

QImage Assets::loadBackgroundBitmap()
{
    return BuiltInAssets::splash();
}

void Assets::setBackgroundBitmapData(const QImage& picture)
{
    // In place: whatever already shows the background shows the new picture too.
    platform::Texture& background = state().background;
    if (background.isNull())
        background = platform::Texture::fromImage(picture);
    else
        background.upload(picture);
}

const platform::Texture& Assets::backgroundTexture()
{
    return state().background;
}

} // namespace app
