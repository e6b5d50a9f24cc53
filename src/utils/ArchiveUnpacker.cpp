#include "utils/ArchiveUnpacker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <functional>

Q_LOGGING_CATEGORY(lcUnpack, "ovl.unpack", QtWarningMsg)

namespace app {

namespace {

constexpr qint64 CHUNK_BYTES = 256 * 1024;
const QString STAGING = QStringLiteral(".unpack-");
const QString RETIRED = QStringLiteral(".old-");

// The entry's place below the folder, or null when it would lie elsewhere.
QString resolve(const QString& folder, const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return {};
    const QString path = QDir::cleanPath(folder + u'/' + name);
    return path.startsWith(folder + u'/') ? path : QString();
}

// Plain files and folders only: no links, devices or pipes, whatever the archive claims.
bool isPlainEntry(const QuaZipFileInfo64& info)
{
    constexpr quint16 HOST_UNIX = 3;
    constexpr quint16 HOST_MAC = 19;
    const quint16 host = info.versionCreated >> 8;
    if (host != HOST_UNIX && host != HOST_MAC)
        return true;
    const quint32 type = (info.externalAttr >> 16) & 0170000;
    return type == 0 || type == 0100000 || type == 0040000;
}

// Inflates the zip's current entry a chunk at a time into the sink, within the budget of
// unpacked bytes; false when the entry cannot be read, breaks the budget, fails its CRC or the
// sink refuses a chunk.
bool inflateCurrent(QuaZip& zip, qint64& budget, const std::function<bool(const char*, qint64)>& sink)
{
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk(CHUNK_BYTES, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(chunk.data(), CHUNK_BYTES);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        budget -= read;
        if (budget < 0 || !sink(chunk.constData(), read))
            return false;
    }
    in.close();
    // Closing checks the entry's CRC.
    return in.getZipError() == UNZ_OK;
}

class Extraction
{
public:
    Extraction(QuaZip& zip, const QString& folder) : mZip(zip), mFolder(folder) {}

    bool run()
    {
        if (mZip.getEntriesCount() > ArchiveUnpacker::MAX_ENTRIES) {
            qCWarning(lcUnpack) << "refused: more than" << ArchiveUnpacker::MAX_ENTRIES << "entries";
            return false;
        }
        for (bool more = mZip.goToFirstFile(); more; more = mZip.goToNextFile()) {
            if (!entry())
                return false;
        }
        return mZip.getZipError() == UNZ_OK;
    }

private:
    bool entry()
    {
        QuaZipFileInfo64 info;
        if (!mZip.getCurrentFileInfo(&info))
            return false;
        const QString path = resolve(mFolder, info.name);
        if (path.isNull() || !isPlainEntry(info)) {
            qCWarning(lcUnpack) << "skipped entry" << info.name;
            return true;
        }
        if (info.name.endsWith(u'/'))
            return QDir().mkpath(path);
        if (info.uncompressedSize > quint64(mBudget)) {
            qCWarning(lcUnpack) << "refused: more than" << ArchiveUnpacker::MAX_UNPACKED_BYTES << "bytes";
            return false;
        }
        return QDir().mkpath(QFileInfo(path).path()) && write(path);
    }

    bool write(const QString& path)
    {
        QFile out(path);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               inflateCurrent(
                   mZip, mBudget,
                   [&out](const char* data, qint64 size) { return out.write(data, size) == size; }) &&
               out.flush();
    }

    QuaZip& mZip;
    QString mFolder;
    qint64 mBudget = ArchiveUnpacker::MAX_UNPACKED_BYTES;
};

// Staging and retired folders that a crash left next to the folder.
void removeLeftovers(const QDir& parent, const QString& name)
{
    const QStringList leftovers =
        parent.entryList({name + STAGING + u'*', name + RETIRED + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& leftover : leftovers)
        QDir(parent.filePath(leftover)).removeRecursively();
}

bool swapIn(const QString& staging, const QString& folder, const QString& retired)
{
    const bool hadFolder = QFileInfo::exists(folder);
    if (hadFolder && !QDir().rename(folder, retired))
        return false;
    if (!QDir().rename(staging, folder)) {
        if (hadFolder)
            QDir().rename(retired, folder);
        return false;
    }
    if (hadFolder)
        QDir(retired).removeRecursively();
    return true;
}

} // namespace

bool ArchiveUnpacker::replaceFolder(const QString& archive, const QString& folder)
{
    const QFileInfo target(QDir::cleanPath(QDir(folder).absolutePath()));
    const QDir parent = target.dir();
    if (!parent.exists() && !QDir().mkpath(parent.path()))
        return false;
    removeLeftovers(parent, target.fileName());

    QTemporaryDir staging(parent.filePath(target.fileName() + STAGING + "XXXXXX"));
    if (!staging.isValid())
        return false;
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip)) {
        qCWarning(lcUnpack) << "not a readable zip archive:" << archive;
        return false;
    }
    const bool extracted = Extraction(zip, QDir::cleanPath(staging.path())).run();
    zip.close();
    if (!extracted)
        return false;

    const QString suffix = staging.path().mid(staging.path().lastIndexOf(STAGING) + STAGING.size());
    if (!swapIn(staging.path(), target.filePath(), parent.filePath(target.fileName() + RETIRED + suffix)))
        return false;
    staging.setAutoRemove(false);
    return true;
}

QByteArray ArchiveUnpacker::entry(const QByteArray& archive, const QString& name)
{
    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    QuaZipFileInfo64 info;
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name) || !zip.getCurrentFileInfo(&info) ||
        info.uncompressedSize > quint64(MAX_UNPACKED_BYTES))
        return {};
    QByteArray bytes;
    qint64 budget = MAX_UNPACKED_BYTES;
    const bool read = inflateCurrent(zip, budget, [&bytes](const char* data, qint64 size) {
        bytes.append(data, size);
        return true;
    });
    // An empty entry is still an entry.
    return read ? (bytes.isNull() ? QByteArray("") : bytes) : QByteArray();
}

} // namespace app
