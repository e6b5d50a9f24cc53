#pragma once

#include <QJsonObject>
#include <QString>

namespace app {

// The app theme. For now its colour service: the live colour table and the version
// of the theme in force, both starting as the built-in ones (AppJson).
class AppTheme
{
public:
    // Colour key (ColorName) to "0x" and six hexadecimal digits, or to a list of such
    // texts. An applied theme replaces the table whole; nothing changes it in place.
    static const QJsonObject& colors();
    static void setColors(const QJsonObject& colors);

    // The key's colour as a number: "0x" and hexadecimal digits, or a decimal text; any
    // other text, a list and a missing key give 0 (black).
    static quint32 color(const QString& key);

    static int version();
    static void setVersion(int version);

    // The key's colour in web form, its first "0x" replaced by "#": "#bd2e21". A key
    // without a single colour (missing, or a list) gives "".
    static QString getColorForHtml(const QString& key);

    // Back to the built-in colours and version. For tests.
    static void reset();
};

} // namespace app
