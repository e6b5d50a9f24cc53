#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Named pictures packed into one atlas picture with its description, in the display
// engine's atlas format: <TextureAtlas><SubTexture name x y width height/>...</TextureAtlas>.
class AtlasBuilder
{
public:
    using Draw = std::function<void(QPainter&, const QSizeF&)>;

    // A region of the size in points, drawn by a painter measured in points.
    void add(const QString& name, const QSizeF& points, const Draw& draw);
    QStringList names() const;

    // Writes <dir>/<baseName>.png and .xml; false when a file cannot be written.
    bool write(const QString& dir, const QString& baseName) const;

private:
    struct Entry
    {
        QString name;
        QImage image;
        QPoint position;
    };
    // Shelf packing, tallest first; gives the atlas size.
    QSize pack(std::vector<Entry>& entries) const;

    std::vector<Entry> mEntries;
};
