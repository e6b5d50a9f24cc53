#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/TextureCache.h"

#include <QImage>
#include <QString>

namespace platform {
class DisplayObject;
}

namespace common {

// Server pictures by address, loaded one at a time and kept in memory until removed or
// cleared. The object that asks is told how its load goes by CustomEvent::CACHE events:
// progress {"fileProgress" (0 to 1), "bytesLoaded", "bytesTotal", "source"} and the end
// {"result": 1 cached or -1 failed, "source"}. One load answers every object waiting for
// its address. A body that is no picture, or an HTTP status of 400 or more, fails the load,
// and so does an address that the transport's rule refuses (ApiManager::isAllowedAddress),
// without being fetched.
class CacheManager
{
public:
    static constexpr int CACHED = 1;
    static constexpr int FAILED = -1;

    CacheManager() = delete;

    // A cached address is answered before the call returns; otherwise the request is queued
    // (once per object and address) and loading starts when idle. An empty address does nothing.
    static void addLoad(const QString& address, platform::DisplayObject* object = nullptr);

    // The cached picture, or a null one.
    static QImage getBitmap(const QString& address);
    static void addBitmap(const QString& address, const QImage& picture);
    static void removeBitmap(const QString& address);

    // A queued request, the one loading included, has the address.
    static bool isLoading(const QString& address);

    // Starts the first request when nothing loads.
    static void load();
    // Abandons the load in flight and starts the first request again.
    static void restartLoad();

    static void addTexture(const QString& address, const platform::Texture& texture);
    // The stored texture, or a null one.
    static platform::Texture getTexture(const QString& address);
    static bool hasTexture(const QString& address);

    // The texture cache the toolkit's image loaders share.
    static platform::TextureCache& textureCache();

    // Stops loading and forgets every picture, texture and request and empties the texture
    // cache; waiting objects get no event.
    static void clear();
};

} // namespace common
