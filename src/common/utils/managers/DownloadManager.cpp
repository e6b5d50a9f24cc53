#include "common/utils/managers/DownloadManager.h"

#include "common/utils/managers/ApiManager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace common {

DownloadManager::DownloadManager(QObject* parent) : QObject(parent) {}

DownloadManager::~DownloadManager()
{
    dropReply();
}

const QStringList& DownloadManager::eventTypes()
{
    static const QStringList types{DownloadEvent::OPEN, DownloadEvent::STATUS, DownloadEvent::ERROR,
                                   DownloadEvent::PROGRESS, DownloadEvent::COMPLETE};
    return types;
}

void DownloadManager::addEventListeners(const QObject* context, const Handler& handler)
{
    for (const QString& type : eventTypes())
        addEventListener(type, context, handler);
}

QVariantMap DownloadManager::item(const QString& address, const QString& kind, qint64 timeMs)
{
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem(TIME, QString::number(timeMs));
    url.setQuery(query);
    return {{SOURCE, url.toString()}, {KIND, kind}};
}

void DownloadManager::load(const QList<QVariantMap>& items)
{
    mStack.append(items);
    mTotal = int(mStack.size());
    start();
}

void DownloadManager::clear()
{
    dropReply();
    mStack.clear();
    mIsProcessing = false;
}

void DownloadManager::start()
{
    if (mStack.isEmpty() || mIsProcessing)
        return;
    mIsProcessing = true;
    mOpened = false;
    const quint64 start = ++mStarts;
    const QUrl address(mStack.first().value(SOURCE).toString());
    if (!ApiManager::isAllowedAddress(address)) {
        QTimer::singleShot(0, this, [this, start] { refuse(start); });
        return;
    }
    mReply = mLoader.get(QNetworkRequest(address));
    connect(mReply, &QNetworkReply::metaDataChanged, this, &DownloadManager::headersArrived);
    connect(mReply, &QNetworkReply::downloadProgress, this, &DownloadManager::progressed);
    connect(mReply, &QNetworkReply::finished, this, &DownloadManager::finished);
}

void DownloadManager::refuse(quint64 start)
{
    if (start != mStarts || !mIsProcessing || mReply)
        return;
    qWarning("DownloadManager: refused address, neither https nor on the loopback host");
    fail(int(QNetworkReply::ProtocolUnknownError), QStringLiteral("refused address"));
}

void DownloadManager::headersArrived()
{
    if (!mOpened) {
        mOpened = true;
        send(DownloadEvent::OPEN, {{"request", mStack.first()}});
        if (!mReply)
            return;
    }
    const QVariant status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    send(DownloadEvent::STATUS, {{"status", status.toInt()}});
    if (mReply)
        failOnErrorStatus();
}

bool DownloadManager::failOnErrorStatus()
{
    // An error page is no archive: the item fails instead of completing.
    const int status = mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 400)
        return false;
    const QString reason = mReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    fail(status, QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed());
    return true;
}

void DownloadManager::progressed(qint64 bytesLoaded, qint64 bytesTotal)
{
    // Qt reports an unknown length as -1; the progress bar reads 0 as unknown.
    send(DownloadEvent::PROGRESS, {{"bytesLoaded", bytesLoaded},
                                   {"bytesTotal", qMax<qint64>(bytesTotal, 0)},
                                   {"request", mStack.first()}});
}

void DownloadManager::finished()
{
    if (failOnErrorStatus())
        return;
    if (mReply->error() != QNetworkReply::NoError) {
        fail(int(mReply->error()), mReply->errorString());
        return;
    }
    const QByteArray body = mReply->readAll();
    dropReply();
    const QVariantMap finishedItem = mStack.takeFirst();
    const int index = mTotal - int(mStack.size());
    // The next transfer runs while the handler works on this one's bytes; its events come after.
    mIsProcessing = false;
    start();
    send(DownloadEvent::COMPLETE, {{"request", finishedItem},
                                   {"byteArray", body},
                                   {"total", mTotal},
                                   {"index", index},
                                   {"loaded", 100.0 * index / mTotal}});
}

void DownloadManager::fail(int id, const QString& text)
{
    dropReply();
    mIsProcessing = false;
    send(DownloadEvent::ERROR, {{"id", id}, {"text", text}, {"request", mStack.value(0)}});
}

void DownloadManager::dropReply()
{
    if (!mReply)
        return;
    QNetworkReply* reply = mReply;
    mReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void DownloadManager::send(const QString& type, const QVariantMap& data)
{
    DownloadEvent event(type, data);
    dispatchEvent(event);
}

} // namespace common
