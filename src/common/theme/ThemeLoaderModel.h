#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonObject>

#include <optional>

namespace common {

// One theme bundle as read from its folder; every part empty until read.
class ThemeLoaderModel
{
public:
    QImage background;                // "background.jpg"
    QImage bitmap;                    // the atlas picture
    std::optional<QJsonObject> theme; // "theme.json": "colors" and "translates"
    qint32 version = 0;               // "version" of "version.json"
    QByteArray xml;                   // the atlas description, a checked XML document

    // All five parts set and a version: a theme can be built from it.
    bool isComplete() const
    {
        return !background.isNull() && !bitmap.isNull() && theme && version != 0 && !xml.isNull();
    }
};

} // namespace common
