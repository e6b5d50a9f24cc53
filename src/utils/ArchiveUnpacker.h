#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// Unpacks a zip archive so that it replaces a folder whole: the entries go into a fresh
// sibling folder, which takes the folder's place only once every entry is written. A crash
// or a full disk half way leaves the old folder as it was.
//
// Entries that would land outside the folder (absolute names, ".." climbing out), links and
// other special entries are skipped. An archive of more than MAX_ENTRIES entries or more
// than MAX_UNPACKED_BYTES unpacked is refused whole.
class ArchiveUnpacker
{
public:
    static constexpr int MAX_ENTRIES = 10000;
    static constexpr qint64 MAX_UNPACKED_BYTES = 200LL * 1024 * 1024;

    ArchiveUnpacker() = delete;

    // False when the archive cannot be read, is refused, or an entry cannot be written;
    // the folder is then untouched.
    static bool replaceFolder(const QString& archive, const QString& folder);
    // The entry of that name in an archive held in memory, unpacked; null when the archive
    // cannot be read, holds no such entry or the entry breaks the limit of unpacked bytes.
    static QByteArray entry(const QByteArray& archive, const QString& name);
};

} // namespace app
