#pragma once

#include "theme/AppThemeStyleNames.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QRectF>
#include <QString>

namespace app {

// The app's one theme. Class-level: the live colour table and the version of the theme in
// force (both starting as the built-in ones of AppJson), the sizes screens lay out with and
// the style names (AppThemeStyleNames).
class AppTheme : public AppThemeStyleNames
{
public:
    // Base name of a theme bundle's atlas files: the picture (".png") and its description (".xml").
    inline static const QString atlasName = QStringLiteral("personal_atlas");

    // Sizes, in points.
    static constexpr int HEIGHT_APPBAR = 50;
    static constexpr int HEIGHT_TABBAR = 40;
    static constexpr int HEIGHT_AREA = 144;
    static constexpr int HEIGHT_SPINNER_CELL = 48;
    static constexpr int HEIGHT_BUTTON = 40;
    static constexpr int HEIGHT_BUTTON_QUIET = 40;
    static constexpr int HEIGHT_INPUT = 40;
    static constexpr int HEIGHT_IOS_STATUS_BAR = 20;
    static constexpr int HEIGHT_STEPPER = 40;
    static constexpr int MIN_WIDTH_BUTTON = 40;
    // Shadow distances of app bars, tab bars and bottom bars, and of the add bars of product pages.
    static constexpr int ELEVATION_APPBAR = 6;
    static constexpr int ELEVATION_FOOBAR = 4;

    // Fonts: the one family and its sizes.
    inline static const QString fMain = QStringLiteral("Roboto");
    static constexpr int fsCaption = 11;
    static constexpr int fsButton = 14;
    static constexpr int fsRegular = 14;
    static constexpr int fsTitle = 16;
    static constexpr int fsLarge = 20;
    static constexpr int fsExtra = 32;

    // Scale-9 grids (x, y, width, height of the stretching centre, in points of the region).
    static constexpr QRectF sgButtonQuiet{4, 4, 2, 2};
    static constexpr QRectF sgArea{5, 5, 10, 10};
    static constexpr QRectF sgInput{2, 2, 4, 10};
    static constexpr QRectF sgTab{2, 2, 4, 4};
    static constexpr QRectF sgQuad{2, 2, 4, 4};

    // Colour key (ColorName) to "0x" and six hexadecimal digits, or to a list of such
    // texts. An applied theme replaces the table whole; nothing changes it in place.
    static const QJsonObject& colors();
    static void setColors(const QJsonObject& colors);

    // The key's colour as a number: "0x" (or "0X") and hexadecimal digits, or a decimal
    // text; any other text, a list and a missing key give 0 (black).
    static quint32 color(const QString& key);
    // Entry index of a list key, by the same rule; a missing list or entry gives 0.
    static quint32 color(const QString& key, int index);

    static int version();
    static void setVersion(int version);

    // The key's colour in web form, its first "0x" replaced by "#": "#bd2e21". A key
    // without a single colour (missing, or a list) gives "".
    static QString getColorForHtml(const QString& key);

    // Back to the built-in colours and version. For tests.
    static void reset();
};

} // namespace app
