// An archive address, as an account record announces it, through the start-up's archive
// downloads until the download ends. Whatever the address, only https addresses and http ones
// on the loopback host are ever opened: any other (file:, data:, qrc:, ftp: ...) fails without
// being read. Nothing leaves the machine: every connection goes to a proxy that refuses it.
#include "FuzzHost.h"

#include "app/startup/ArchiveDownloads.h"
#include "common/events/DownloadEvent.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/DownloadManager.h"
#include "platform/engine/Event.h"
#include "utils/FileManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QUrl>

namespace {

using common::DownloadEvent;

// Long enough for a refused connection, short enough for an address that never answers.
constexpr int DOWNLOAD_MS = 300;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    bool ended = false;
    app::ArchiveDownloads downloads([&ended](platform::Event& event) {
        const QString type = event.type();
        if (type == DownloadEvent::ERROR || type == DownloadEvent::COMPLETE)
            ended = true;
        if (type != DownloadEvent::OPEN && type != DownloadEvent::PROGRESS && type != DownloadEvent::COMPLETE)
            return;
        const QString source =
            event.data().toMap().value("request").toMap().value(common::DownloadManager::SOURCE).toString();
        if (!common::ApiManager::isAllowedAddress(QUrl(source)))
            fuzzing::fail(QStringLiteral("opened %1 (%2)").arg(source, type));
    });
    if (!downloads.queue(QString::fromUtf8(fuzzing::bytes(data, size)), app::FileManager::ACCOUNT_DATA))
        return 0;
    QElapsedTimer download;
    download.start();
    while (!ended && download.elapsed() < DOWNLOAD_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    downloads.clear();
    fuzzing::dropDisposed();
    return 0;
}
