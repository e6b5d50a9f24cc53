#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace demo {

// Zip archives made in memory, deflated: the archives the server hands out. The same entries
// always give the same bytes.
class ZipPack
{
public:
    struct Entry
    {
        QString name; // a path with "/" separators, kept as given
        QByteArray bytes;
    };

    ZipPack() = delete;

    static QByteArray entries(const QList<Entry>& entries);
    // Every file below the folder, named by its path relative to the folder, in name order,
    // each as the edit leaves it; an empty array when the folder holds no file.
    static QByteArray folder(const QString& path, const std::function<void(Entry&)>& edit = {});
};

} // namespace demo
