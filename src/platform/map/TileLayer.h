#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/map/TileKey.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// The road map under a map view: square tiles of TILE_SIZE pixels in the usual x, y and zoom
// tiling, fetched from a URL template whose "{x}", "{y}" and "{z}" are filled with the tile's
// numbers. It covers the view plus one tile of margin at the zoom nearest to the view's scale,
// a few fetches at a time through one network manager, nearest first, decoding off the UI
// thread. Where a tile of that zoom is not there yet, a held tile of a neighbouring zoom is
// drawn scaled in its place; tiles more than one zoom away are dropped and their fetches
// cancelled. Held tiles are bounded in number. A missing or failed tile leaves the background.
//
// Only https templates are fetched, and plain http on the loopback host; a template naming
// credentials or another scheme, like the empty one, draws only the background. Tiles travel without cookies
// or credentials and count only when they decode to TILE_SIZE x TILE_SIZE within a bounded allocation.
class TileLayer : public DisplayObject
{
    Q_OBJECT
public:
    static constexpr int TILE_SIZE = 256;
    static constexpr int PARALLEL_FETCHES = 4;
    static constexpr int MAX_HELD_TILES = 150;
    static constexpr qint64 MAX_TILE_BYTES = 1 << 20;
    static constexpr int FETCH_TIMEOUT_MS = 20000;
    // What shows where no tile is.
    static constexpr QRgb BACKGROUND = 0xe8e4da;

    explicit TileLayer(const QString& urlTemplate);
    ~TileLayer() override;

    // The template is one the layer fetches from.
    static bool acceptsTemplate(const QString& urlTemplate);
    bool isFetching() const { return mAccepted; }
    QUrl tileUrl(const TileKey& key) const;

    // What the map shows: the area in world units, and points per world unit.
    void setView(const QRectF& visibleWorld, double scale);
    // The tile zoom the layer fetches for the view.
    int zoom() const { return mZoom; }

    QList<TileKey> heldTiles() const { return mHeld.keys(); }
    bool holds(const TileKey& key) const { return mHeld.contains(key); }
    QList<TileKey> fetchingTiles() const { return mRunning.keys(); }
    // Every tile of the view is held at the view's zoom, and no fetch runs.
    bool isComplete() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void dispose() override;

private:
    struct Held
    {
        QImage image;
        quint64 lastDrawn = 0;
    };
    struct Span
    {
        int left, top, right, bottom;
    };

    Span span(int zoom, const QRectF& area) const;
    // Held tiles of the view's zoom fill the whole view.
    bool covers(const Span& visible) const;
    void dropFarLevels();
    void queueWanted();
    void fetchMore();
    void fetched(const TileKey& key, QNetworkReply* reply);
    void decoded(const TileKey& key, const QImage& image);
    void evictOverflow();
    QRectF worldRect(const TileKey& key) const;
    // Draws the tile of the view's zoom, or what neighbouring zooms hold of its area.
    void drawTile(QPainter* painter, const QTransform& toDevice, const TileKey& key);
    void drawImage(QPainter* painter, const QTransform& toDevice, const QRectF& world, Held& held,
                   const QRectF& source);

    QString mTemplate;
    bool mAccepted;
    QNetworkAccessManager* mNetwork = nullptr;
    QRectF mVisible;
    double mScale = 1;
    int mZoom = -1;
    QHash<TileKey, Held> mHeld;
    QHash<TileKey, QNetworkReply*> mRunning;
    QList<TileKey> mQueue;
    QSet<TileKey> mDecoding;
    QSet<TileKey> mFailed;
    quint64 mFrame = 0;
};

} // namespace platform
