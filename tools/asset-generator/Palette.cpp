/*
 * Loads a theme's colour table from JSON and parses its strings into colours at each lookup.
 */
#include "Palette.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
QColor parse(const QString& text)
{
    bool ok = false;
    const uint value = text.startsWith(QLatin1String("0x")) ? text.mid(2).toUInt(&ok, 16) : 0;
    return QColor::fromRgb(ok ? value : 0);
}
} // namespace

bool Palette::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonValue colors = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("colors"));
    // Replaced even when the table is missing, whereas an unopened file leaves the earlier
    // colours.
    mColors = colors.toObject();
    return colors.isObject();
}

QColor Palette::color(const QString& key) const
{
    return parse(mColors.value(key).toString());
}

QColor Palette::entry(const QString& key, int index) const
{
    // An index outside the list gives black too.
    return parse(mColors.value(key).toArray().at(index).toString());
}
