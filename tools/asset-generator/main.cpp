// Draws the pictures of a theme into a folder:
//   ovl_asset_generator --colors <theme.json or AppJson.json> --out <dir> [--carried]
// The theme atlas "personal_atlas" and "background.jpg" always; with --carried also the
// pictures the app carries (loader frames, splash, map attribution). Or the demo server's
// dish pictures:
//   ovl_asset_generator --menu-pictures --out <dir>
#include "AtlasBuilder.h"
#include "CarriedPictures.h"
#include "MenuPictures.h"
#include "Paint.h"
#include "Palette.h"
#include "ThemeAtlas.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption colors("colors", "The file whose \"colors\" the pictures are drawn in.", "file");
    const QCommandLineOption out("out", "The folder the pictures are written to.", "dir");
    const QCommandLineOption carried("carried",
                                     "Also the loader frames, the splash and the map attribution.");
    const QCommandLineOption menuPictures("menu-pictures", "The demo server's dish pictures instead.");
    parser.addOptions({colors, out, carried, menuPictures});
    parser.addHelpOption();
    parser.process(app);

    if (!paint::loadFonts()) {
        qCritical("The Material icon font or Roboto is missing (fonts-material-design-icons-iconfont, "
                  "fonts-roboto-unhinted)");
        return 1;
    }
    const QString dir = parser.value(out);
    QDir().mkpath(dir);
    if (parser.isSet(menuPictures)) {
        if (writeMenuPictures(dir))
            return 0;
        qCritical("Could not write the pictures into %s", qPrintable(dir));
        return 1;
    }

    Palette palette;
    if (!palette.load(parser.value(colors))) {
        qCritical("No colour table in %s", qPrintable(parser.value(colors)));
        return 1;
    }

    AtlasBuilder atlas;
    drawThemeAtlas(atlas, palette);
    bool written = atlas.write(dir, QStringLiteral("personal_atlas")) && writeBackground(dir, palette);
    if (parser.isSet(carried))
        written = written && writeCarriedPictures(dir, palette);
    if (!written) {
        qCritical("Could not write the pictures into %s", qPrintable(dir));
        return 1;
    }
    return 0;
}
