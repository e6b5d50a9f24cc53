#pragma once

#include "platform/engine/Texture.h"

#include <QList>
#include <QString>

#include <memory>

namespace platform {
class TextureAtlas;
}

namespace app {

// One named region of the theme atlas, kept as a static of Assets: a null texture until the
// first theme build fills it, then the region of the atlas of the latest build. Reads as the
// texture itself: new Image(Assets::logoTexture), Assets::logoTexture->width().
class AtlasRegion
{
public:
    explicit AtlasRegion(const char* name);
    AtlasRegion(const AtlasRegion&) = delete;
    AtlasRegion& operator=(const AtlasRegion&) = delete;

    QString name() const { return QString::fromLatin1(mName); }
    const platform::Texture& texture() const;
    operator const platform::Texture&() const { return texture(); }
    const platform::Texture* operator->() const { return &texture(); }

    // Every region made, in the order they were made.
    static const QList<AtlasRegion*>& all();

private:
    friend class Assets;
    // Takes the atlas's region of this name; a region the atlas lacks leaves a null texture.
    void take(const platform::TextureAtlas& atlas);

    const char* mName;
    // Behind a pointer: no picture may exist before the application does.
    std::unique_ptr<platform::Texture> mTexture;
};

} // namespace app
