#pragma once

#include "platform/engine/Texture.h"

#include <QHash>
#include <QString>

namespace platform {

// Loaded pictures by source address, shared by every image loader; kept until clear().
class TextureCache
{
public:
    bool contains(const QString& source) const { return mTextures.contains(source); }
    Texture texture(const QString& source) const { return mTextures.value(source); }
    void insert(const QString& source, const Texture& texture) { mTextures.insert(source, texture); }
    int size() const { return int(mTextures.size()); }
    void clear() { mTextures.clear(); }

private:
    QHash<QString, Texture> mTextures;
};

} // namespace platform
