#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

// The colour table of a theme ("colors" of its theme.json, or of the built-in data), which the
// pictures are drawn in.
class Palette
{
public:
    // False when the file has no colour table.
    bool load(const QString& path);

    // A key that is missing or does not read as "0x" and hexadecimal digits gives black.
    QColor color(const QString& key) const;
    QColor primary() const { return color(QStringLiteral("color_primary")); }
    QColor primaryDark() const { return color(QStringLiteral("color_primary_dark")); }
    QColor primaryLight() const { return color(QStringLiteral("color_primary_light")); }
    QColor accent() const { return color(QStringLiteral("color_accent")); }
    QColor accentDark() const { return color(QStringLiteral("color_accent_dark")); }
    QColor gray() const { return color(QStringLiteral("color_gray")); }
    QColor grayLight() const { return color(QStringLiteral("color_gray_light")); }
    QColor grayMiddle() const { return color(QStringLiteral("color_gray_middle")); }
    QColor grayDark() const { return color(QStringLiteral("color_gray_dark")); }
    QColor black() const { return color(QStringLiteral("color_black")); }
    QColor appbarFont() const { return color(QStringLiteral("color_appbar_font")); }
    // One entry of a list key.
    QColor entry(const QString& key, int index) const;

private:
    QJsonObject mColors;
};
