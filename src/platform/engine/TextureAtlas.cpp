/*
 * Reads an atlas description into a sorted map of named regions and cuts a texture out of the
 * shared picture at each look-up. Regions are stored in points, so the picture's texture has to be
 * set before the reading starts.
 */
#include "platform/engine/TextureAtlas.h"

#include <QXmlStreamReader>

#include <cmath>

namespace platform {

namespace {

bool isFinite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

} // namespace

TextureAtlas::TextureAtlas(const Texture& texture, const QByteArray& description) : mTexture(texture)
{
    read(description);
}

void TextureAtlas::read(const QByteArray& description)
{
    QXmlStreamReader xml(description);
    // At scale 2 a width of 80 pixels is stored as 40 points; subTexture() multiplies by the scale
    // again.
    const qreal toPoints = 1 / mTexture.scale();
    auto number = [&xml, toPoints](const char* name) {
        // A missing attribute, or text that is not a number, reads as 0.
        return xml.attributes().value(QLatin1String(name)).toDouble() * toPoints;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            qWarning("TextureAtlas: a description with a document type is refused");
            mRegions.clear();
            return;
        }
        if (!xml.isStartElement() || xml.name() != QLatin1String("SubTexture"))
            continue;
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        if (name.isEmpty())
            continue;
        Region region;
        region.rect = QRectF(number("x"), number("y"), number("width"), number("height"));
        // Without this attribute the frame stays an invalid rectangle, and subTexture() then gives
        // the texture the region's own size.
        if (xml.attributes().hasAttribute(QLatin1String("frameWidth")))
            region.frame =
                QRectF(number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight"));
        // "nan" and "inf" read as numbers, but no pixel of the picture lies there.
        if (!isFinite(region.rect) || !isFinite(region.frame))
            continue;
        // A repeated name replaces the region read before it.
        mRegions.insert(name, region);
    }
    // The regions read before the error stay in the map and can be looked up.
    if (xml.hasError())
        qWarning("TextureAtlas: description unreadable after %lld regions: %s", qlonglong(mRegions.size()),
                 qPrintable(xml.errorString()));
}

Texture TextureAtlas::texture(const QString& name) const
{
    auto it = mRegions.constFind(name);
    if (it == mRegions.constEnd())
        return {};
    return mTexture.subTexture(it->rect, it->frame);
}

QList<Texture> TextureAtlas::textures(const QString& prefix) const
{
    // QMap keeps its keys in plain text order already.
    QList<Texture> result;
    // Names with the same prefix are neighbours in the sorted map, so the walk starts at the first
    // candidate and ends at the first name without the prefix. An empty prefix takes in the whole
    // map.
    for (auto it = mRegions.lowerBound(prefix); it != mRegions.constEnd() && it.key().startsWith(prefix);
         ++it)
        result.append(mTexture.subTexture(it->rect, it->frame));
    return result;
}

void TextureAtlas::dispose()
{
    mTexture = Texture();
    mRegions.clear();
}

} // namespace platform
