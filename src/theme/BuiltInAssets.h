#pragma once

#include <QByteArray>
#include <QImage>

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
    static void dropEarly();

    static QImage atlasPicture();
    static QByteArray atlasDescription();
    static QImage background();

    static QImage loaderPicture();
    static QByteArray loaderDescription();
    static QImage splash();
    static QImage mapAttribution();

    // Makes Roboto regular, bold and italic known to the font system, once; false when a
    // face could not be installed.
    static bool installFonts();
};

} // namespace app
