/*
 * Fetches archives through a download manager made on first need, and stores a finished one on
 * disk. queue sends the kind along with the address, and the manager's events go to mHandler as
 * they come. save later reads the kind back from the request in the event's data, derives the
 * folder from it and the current account, and unpacks the archive there.
 */
#include "app/startup/ArchiveDownloads.h"

#include "common/theme/ThemeLoader.h"
#include "common/utils/CacheDirectory.h"
#include "common/utils/managers/DownloadManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/engine/PictureDecoder.h"
#include "theme/AppTheme.h"
#include "utils/ArchiveUnpacker.h"
#include "utils/FileManager.h"

#include <QThreadPool>

namespace app {

using common::DownloadManager;

namespace {

// The theme's pictures start decoding while the archive is saved and unpacked; reading the
// unpacked bundle takes them (see platform::PictureDecoder::decodeEarly).
void decodeThemePictures(const QByteArray& archive)
{
    // The capture is a QByteArray copy, which shares the bytes and keeps them alive for the worker
    // even after save has returned.
    QThreadPool::globalInstance()->start([archive] {
        for (const QString& name : common::ThemeLoader::pictureFiles(AppTheme::atlasName))
            if (const QByteArray picture = ArchiveUnpacker::entry(archive, name); !picture.isNull())
                platform::PictureDecoder::decodeEarly(picture, platform::PictureDecoder::Form::ForPixmap);
    });
}

} // namespace

ArchiveDownloads::ArchiveDownloads(Handler handler) : mHandler(std::move(handler)) {}

ArchiveDownloads::~ArchiveDownloads() = default;

void ArchiveDownloads::create()
{
    // An existing manager is kept, so a second call neither drops its queue nor adds another
    // listener.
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
    // A kind that matches neither branch leaves folderId empty and ends here, before anything is
    // decoded or written.
    if (!common::CacheDirectory::isSafeId(folderId))
        return {kind, FileManager::UNREADABLE};
    const QByteArray archive = complete.value("byteArray").toByteArray();
    // Started before the save so that the worker decodes while this thread unpacks.
    if (kind == FileManager::THEME_DATA)
        decodeThemePictures(archive);
    const int result = FileManager::save(kind, archive, folderId);
    // A successful save does not prove menu data readable, so it is opened at once, and a failure
    // replaces SAVED. A theme is not opened here.
    if (result == FileManager::SAVED && kind == FileManager::ACCOUNT_DATA &&
        !FileManager::open(FileManager::ACCOUNT_DATA, folderId))
        return {kind, FileManager::UNREADABLE};
    return {kind, result};
}

} // namespace app
