/*
 * Regions add themselves to one list when constructed, and take later fills each by its name.
 */
#include "theme/AtlasRegion.h"

#include "platform/engine/TextureAtlas.h"

namespace app {

namespace {
// A function-local static, so the list exists before the first region registers, whichever static
// is built first.
QList<AtlasRegion*>& registry()
{
    static QList<AtlasRegion*> regions;
    return regions;
}
} // namespace

AtlasRegion::AtlasRegion(const char* name) : mName(name)
{
    registry().append(this);
}

const platform::Texture& AtlasRegion::texture() const
{
    static const platform::Texture none;
    return mTexture ? *mTexture : none;
}

const QList<AtlasRegion*>& AtlasRegion::all()
{
    return registry();
}

void AtlasRegion::take(const platform::TextureAtlas& atlas)
{
    mTexture = std::make_unique<platform::Texture>(atlas.texture(name()));
}

} // namespace app
