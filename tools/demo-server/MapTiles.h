#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

class QHttpServer;
class QHttpServerResponder;

namespace demo {

// The road map of the demo, served by GET /tiles/<z>/<x>/<y>.png and drawn on the fly: land,
// a grid along the tile edges, the tile's "z/x/y" and a few roads laid out in the level's
// pixel space, so they run on from tile to tile. Each fetch is logged by its "z/x/y"; tests
// make the next fetch of a tile fail.
class MapTiles
{
public:
    static constexpr int TILE_SIZE = 256;
    static constexpr int MAX_ZOOM = 22;

    void install(QHttpServer& server);

    // The next fetch of the tile ("z/x/y") is answered with that HTTP status.
    void failNext(const QString& tile, int status);
    // Every tile fetched, as "z/x/y", in order.
    const QList<QString>& fetched() const { return mFetched; }
    void clearLog() { mFetched.clear(); }

    static QImage draw(int z, int x, int y);

private:
    void serve(const QString& path, QHttpServerResponder& responder);

    QHash<QString, QList<int>> mFailures;
    QList<QString> mFetched;
};

} // namespace demo
