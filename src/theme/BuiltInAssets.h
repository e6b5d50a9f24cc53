#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace app {

// The pictures and fonts compiled into the app: the built-in theme bundle's atlas and
// background, and what the app carries besides any theme (busy-indicator frames, splash,
// map attribution, the three faces of Roboto). Each call reads the resource anew, except
// for a picture decoded early (see decodeEarly).
class BuiltInAssets
{
public:
    BuiltInAssets() = delete;

    // Starts decoding the built-in theme's atlas and background and the splash, and
    // installing the fonts, on worker threads, for the start's first steps: the first call
    // for the atlas or the background takes its picture, and every call for the splash takes
    // that one until dropEarly.
    static void decodeEarly();
    // Once the stage has its size (points) and scale: starts zooming the splash decoded early to
    // fill it, for splashFilling.
    static void zoomSplashEarly(const QSizeF& stage, qreal scale);
    static void dropEarly();

    static QImage atlasPicture();
    static QByteArray atlasDescription();
    static QImage background();

    static QImage loaderPicture();
    static QByteArray loaderDescription();
    static QImage splash();
    // The splash zoomed to fill a stage of that size and scale, as the splash overlay and the
    // splash screens show it (see common::ImageScaler::zoomBitmapData); made once for a stage
    // and held with the splash.
    static QImage splashFilling(const QSizeF& stage, qreal scale);
    static QImage mapAttribution();

    // Makes Roboto regular, bold and italic known to the font system, once; false when a
    // face could not be installed.
    static bool installFonts();
};

} // namespace app
