#include "app/startup/ArchiveDownloads.h"

#include "common/utils/CacheDirectory.h"
#include "common/utils/managers/DownloadManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "utils/FileManager.h"

namespace app {

using common::DownloadManager;

ArchiveDownloads::ArchiveDownloads(Handler handler) : mHandler(std::move(handler)) {}

ArchiveDownloads::~ArchiveDownloads() = default;

void ArchiveDownloads::create()
{
    if (mManager)
        return;
    mManager = std::make_unique<DownloadManager>();
    mManager->addEventListeners(this, [this](platform::Event& event) { mHandler(event); });
}

bool ArchiveDownloads::queue(const QString& address, const QString& kind)
{
    if (address.isEmpty())
        return false;
    create();
    mManager->load({DownloadManager::item(address, kind, App::currentTime().toMSecsSinceEpoch())});
    return true;
}

void ArchiveDownloads::clear()
{
    if (mManager)
        mManager->clear();
}

ArchiveDownloads::Saved ArchiveDownloads::save(const QVariantMap& complete)
{
    const QString kind = complete.value("request").toMap().value(DownloadManager::KIND).toString();
    const QString accountId = Place::ownerInfo().id;
    QString folderId;
    if (kind == FileManager::ACCOUNT_DATA)
        folderId = accountId;
    else if (kind == FileManager::THEME_DATA)
        folderId = FileManager::themeFolderId(accountId, Place::unionTheme());
    if (!common::CacheDirectory::isSafeId(folderId))
        return {kind, FileManager::UNREADABLE};
    const int result = FileManager::save(kind, complete.value("byteArray").toByteArray(), folderId);
    if (result == FileManager::SAVED && kind == FileManager::ACCOUNT_DATA &&
        !FileManager::open(FileManager::ACCOUNT_DATA, folderId))
        return {kind, FileManager::UNREADABLE};
    return {kind, result};
}

} // namespace app
