/*
 * Keeps each account's downloaded archives unpacked in the cache and reads their JSON back. A kind
 * name selects a subfolder, an archive name and a content file; folder joins these with the id,
 * and the other paths are built on its result, so an unknown kind or a refused id stops there as a
 * null string. save writes the archive into the folder and unzip swaps the folder for the unpacked
 * content. openEarly, open and dropEarly share one slot without a lock, so they belong on one
 * thread; the worker gets only a copy of the path.
 */
#include "utils/FileManager.h"

#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "platform/engine/EarlyResult.h"
#include "utils/ArchiveUnpacker.h"
#include "values/Constants.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace app {

namespace {

struct Kind
{
    QString subfolder;
    QString archive;
    QString content;
};

// Matching is exact, and an unknown name gives nothing. Code that dereferences the result without
// a test does so only after folder returned a non-null path, which needs a known kind.
std::optional<Kind> kind(const QString& name)
{
    if (name == FileManager::ACCOUNT_DATA)
        return Kind{"data", "menu.zip", "rc_menu.json"};
    if (name == FileManager::THEME_DATA)
        return Kind{"theme", "theme.zip", "theme.json"};
    return std::nullopt;
}

// Empty bytes are a parse error too, so a file that could not be read ends as nothing, just like
// broken JSON or a top-level array.
std::optional<QJsonObject> parse(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A file parsed ahead of its open, with the bytes it was parsed from.
struct Parsed
{
    QByteArray bytes;
    std::optional<QJsonObject> object;
};

struct EarlyOpen
{
    QString path;
    platform::EarlyResult<Parsed> parsed;
};

// One slot for the whole process, created on first use. A second early open replaces the first,
// even for another file.
std::optional<EarlyOpen>& earlyOpen()
{
    static std::optional<EarlyOpen> open;
    return open;
}

// The file's content path; null for an unknown kind or a refused id.
QString contentPath(const QString& kindName, const QString& id)
{
    const QString target = FileManager::folder(kindName, id);
    return target.isNull() ? QString() : target + u'/' + kind(kindName)->content;
}

// Without a durable save's sync: the archive is only read back by the unpacking that follows,
// which replaces the folder whole.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The flush pushes out Qt's own buffer, so a write that fails late is still reported here; the
    // closing destructor could not report it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.flush();
}

} // namespace

QString FileManager::defaultPath()
{
    if (common::Device::isAndroid() || common::Device::isIos())
        return QString("");
    const QString id = common::Device::appId();
    return id.section(u'.', 0, 1) + u'/' + id + u'/';
}

QString FileManager::themeFolderId(const QString& accountId, bool unionTheme)
{
    return unionTheme ? QString::number(Constants::holder()) : accountId;
}

QString FileManager::folder(const QString& kindName, const QString& id)
{
    const std::optional<Kind> found = kind(kindName);
    if (!found || !common::CacheDirectory::isSafeId(id))
        return {};
    // The id becomes a path segment, which is why it is checked before anything is joined.
    return common::CacheDirectory::path(defaultPath() + id + u'/' + found->subfolder);
}

int FileManager::save(const QString& kindName, const QByteArray& bytes, const QString& id)
{
    const QString target = folder(kindName, id);
    // The folder has to exist before the archive can be written into it, although unpacking will
    // replace that same folder afterwards.
    if (target.isNull() || !QDir().mkpath(target))
        return UNWRITABLE;
    const QString archive = target + u'/' + kind(kindName)->archive;
    if (!write(archive, bytes))
        return UNWRITABLE;
    return unzip(archive, target) ? SAVED : UNREADABLE;
}

bool FileManager::unzip(const QString& archive, const QString& folder)
{
    if (!ArchiveUnpacker::replaceFolder(archive, folder))
        return false;
    // An archive that lay in the folder left with the old folder.
    return !QFile::exists(archive) || QFile::remove(archive);
}

std::optional<QJsonObject> FileManager::open(const QString& kindName, const QString& id)
{
    const QString path = contentPath(kindName, id);
    if (path.isNull())
        return std::nullopt;
    std::optional<Parsed> early;
    // Taking the result empties the slot even if the bytes turn out to differ below, so one early
    // parse serves at most one open. An early open of another path stays in the slot.
    if (earlyOpen() && earlyOpen()->path == path)
        early = std::exchange(earlyOpen(), std::nullopt)->parsed.take();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file is read in full even with an early result at hand: the early work saves the
    // parsing, not the reading, and a file saved anew in between is parsed again.
    const QByteArray bytes = file.readAll();
    // What was parsed early stands only for the very bytes the file holds now.
    if (early && early->bytes == bytes)
        return early->object;
    return parse(bytes);
}

void FileManager::openEarly(const QString& kindName, const QString& id)
{
    const QString path = contentPath(kindName, id);
    if (path.isNull() || !QFile::exists(path))
        return;
    // The path is captured by value because the worker may run after this call has returned.
    earlyOpen() = EarlyOpen{path, platform::EarlyResult<Parsed>::start([path] {
                                QFile file(path);
                                Parsed parsed;
                                // A file that cannot be opened leaves the bytes empty and the
                                // object unset; open then compares those empty bytes with what it
                                // reads itself.
                                if (file.open(QIODevice::ReadOnly))
                                    parsed.bytes = file.readAll();
                                parsed.object = parse(parsed.bytes);
                                return parsed;
                            })};
}

void FileManager::dropEarly()
{
    earlyOpen().reset();
}

QStringList FileManager::cachedIds(const QString& kindName)
{
    QStringList ids;
    // The prefix is empty on a phone, whose folders lie in the cache's root.
    const QString prefix = defaultPath();
    const QDir cache(prefix.isEmpty() ? common::CacheDirectory::root()
                                      : common::CacheDirectory::path(prefix));
    for (const QString& id : cache.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Other folders in the cache drop out here: their names are refused or they hold no
        // content file of this kind.
        const QString path = contentPath(kindName, id);
        if (!path.isNull() && QFile::exists(path))
            ids.append(id);
    }
    return ids;
}

bool FileManager::remove(const QString& kindName, const QString& id)
{
    const QString target = folder(kindName, id);
    // Only the kind's subfolder goes, so the id's other kind stays cached. A folder that does not
    // exist counts as removed.
    return !target.isNull() && QDir(target).removeRecursively();
}

} // namespace app
