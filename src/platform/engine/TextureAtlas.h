#pragma once

#include "platform/engine/Texture.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace platform {

// Named regions of one texture, read from the atlas description:
//   <TextureAtlas><SubTexture name="a" x="0" y="0" width="80" height="80"
//                             frameX="-2" frameY="-2" frameWidth="84" frameHeight="84"/></TextureAtlas>
// Rectangles are in pixels of the picture; a region with a coordinate that is not a finite
// number is left out. Names are exact and case-sensitive.
// A description with a document type declaration is refused whole (it comes from downloads).
class TextureAtlas
{
public:
    TextureAtlas() = default;
    TextureAtlas(const Texture& texture, const QByteArray& description);

    const Texture& texture() const { return mTexture; }
    bool isEmpty() const { return mRegions.isEmpty(); }
    QStringList names() const { return mRegions.keys(); }

    // The region's texture, or a null texture when the atlas has no such region.
    Texture texture(const QString& name) const;
    // Every region whose name starts with the prefix, in plain text order of the names
    // ("a_1", "a_10", "a_2").
    QList<Texture> textures(const QString& prefix = QString()) const;

    // Releases the picture; every later look-up gives null.
    void dispose();

private:
    struct Region
    {
        QRectF rect;
        QRectF frame;
    };

    void read(const QByteArray& description);

    Texture mTexture;
    QMap<QString, Region> mRegions;
};

} // namespace platform
