#include "utils/FileManager.h"

#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "utils/ArchiveUnpacker.h"
#include "values/Constants.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace app {

namespace {

struct Kind
{
    QString subfolder;
    QString archive;
    QString content;
};

std::optional<Kind> kind(const QString& name)
{
    if (name == FileManager::ACCOUNT_DATA)
        return Kind{"data", "menu.zip", "rc_menu.json"};
    if (name == FileManager::THEME_DATA)
        return Kind{"theme", "theme.zip", "theme.json"};
    return std::nullopt;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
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
    return common::CacheDirectory::path(defaultPath() + id + u'/' + found->subfolder);
}

int FileManager::save(const QString& kindName, const QByteArray& bytes, const QString& id)
{
    const QString target = folder(kindName, id);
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
    const QString target = folder(kindName, id);
    if (target.isNull())
        return std::nullopt;
    QFile file(target + u'/' + kind(kindName)->content);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

bool FileManager::remove(const QString& kindName, const QString& id)
{
    const QString target = folder(kindName, id);
    return !target.isNull() && QDir(target).removeRecursively();
}

} // namespace app
