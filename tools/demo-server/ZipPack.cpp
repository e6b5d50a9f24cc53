/*
 * Builds zip archives in a memory buffer, from given entries or from a folder's files. folder()
 * reads, sorts and edits the files, then hands them to entries(), which writes them in list order
 * and returns an empty array when the archive or an entry can't be opened.
 */
#include "ZipPack.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <algorithm>

namespace demo {

namespace {
// Every entry carries the same time, so the same files always make the same bytes: an
// archive fetched earlier equals one made again from the folder.
const QDateTime ENTRY_TIME(QDate(2020, 1, 1), QTime(0, 0));
} // namespace

QByteArray ZipPack::entries(const QList<Entry>& entries)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    for (const Entry& entry : entries) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(entry.name);
        info.dateTime = ENTRY_TIME;
        if (!file.open(QIODevice::WriteOnly, info))
            return {};
        file.write(entry.bytes);
        file.close();
    }
    // Closing writes the zip's central directory, so the buffer is a complete archive only after
    // this, and the error check must follow it.
    zip.close();
    return zip.getZipError() == 0 ? buffer.data() : QByteArray();
}

QByteArray ZipPack::folder(const QString& path, const std::function<void(Entry&)>& edit)
{
    const QDir root(path);
    QList<Entry> found;
    QDirIterator files(path, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            found.append({root.relativeFilePath(file.fileName()), file.readAll()});
    }
    if (found.isEmpty())
        return {};
    // Directory iteration has no fixed order, so sorting keeps the bytes repeatable. The
    // comparison is by character code: "B.txt" comes before "a.txt". An edit that renames an entry
    // doesn't move it.
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    if (edit)
        std::for_each(found.begin(), found.end(), edit);
    return entries(found);
}

} // namespace demo
