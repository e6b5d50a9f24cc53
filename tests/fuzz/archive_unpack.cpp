// A zip archive through FileManager's save into an account's cache folder, which unpacks it.
// Its caps and path checks hold for any bytes: nothing is written outside the folder, no link
// is made, no more than the unpacked-size cap lands in it, and no staging folder is left.
#include "FuzzHost.h"

#include "utils/ArchiveUnpacker.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

using app::FileManager;

const QString ACCOUNT = QStringLiteral("1001");

// The archive itself stays in the folder when it cannot be unpacked; it is not counted.
void checkCache(const QString& folder, const QString& archive)
{
    qint64 unpacked = 0;
    QDirIterator entries(fuzzing::cacheFolder(),
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink())
            fuzzing::fail(QStringLiteral("a link was made: %1").arg(path));
        const bool inside = path.startsWith(folder + u'/');
        if (entry.isDir() && !inside && !folder.startsWith(path + u'/') && path != folder)
            fuzzing::fail(QStringLiteral("a folder outside the account's: %1").arg(path));
        if (entry.isDir())
            continue;
        if (!inside)
            fuzzing::fail(QStringLiteral("a file outside the account's folder: %1").arg(path));
        if (path != archive)
            unpacked += entry.size();
    }
    if (unpacked > app::ArchiveUnpacker::MAX_UNPACKED_BYTES)
        fuzzing::fail(QStringLiteral("%1 bytes unpacked").arg(unpacked));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    fuzzing::setEdition();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = FileManager::folder(FileManager::ACCOUNT_DATA, ACCOUNT);
    if (folder.isNull() || !folder.startsWith(fuzzing::cacheFolder() + u'/'))
        fuzzing::fail(QStringLiteral("no cache folder for the account"));
    QDir(fuzzing::cacheFolder()).removeRecursively();
    const int saved = FileManager::save(FileManager::ACCOUNT_DATA, fuzzing::bytes(data, size), ACCOUNT);
    checkCache(folder, saved == FileManager::SAVED ? QString() : folder + QStringLiteral("/menu.zip"));
    return 0;
}
