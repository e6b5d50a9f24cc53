/*
 * Sends HEAD requests one at a time and turns the end of each into a verdict. A failure arms a
 * single-shot timer that sends the next request; a success ends the cycle. The request whose end
 * counts is the one in mProbe.
 */
#include "platform/device/ReachabilityMonitor.h"

#include "platform/device/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace platform {

ReachabilityMonitor::ReachabilityMonitor(const QUrl& address, int retryMs, QObject* parent)
    : QObject(parent), mAddress(address), mClient(NetworkAccess::create(this))
{
    mRetry.setSingleShot(true);
    mRetry.setInterval(retryMs);
    connect(&mRetry, &QTimer::timeout, this, &ReachabilityMonitor::probe);
}

ReachabilityMonitor::~ReachabilityMonitor()
{
    stop();
}

void ReachabilityMonitor::start()
{
    // Still true after a successful probe, so probing again takes a stop first.
    if (mRunning)
        return;
    mRunning = true;
    probe();
}

void ReachabilityMonitor::stop()
{
    mRunning = false;
    mRetry.stop();
    if (mProbe) {
        // Forget the probe first so that its abort reports nothing.
        QNetworkReply* probe = mProbe;
        mProbe = nullptr;
        probe->abort();
        probe->deleteLater();
    }
}

void ReachabilityMonitor::probe()
{
    QNetworkRequest request(mAddress);
    // Without a limit a silent host would leave the probe pending, with neither a verdict nor a
    // retry.
    request.setTransferTimeout(PROBE_TIMEOUT_MS);
    mProbe = mClient->head(request);
    connect(mProbe, &QNetworkReply::finished, this, &ReachabilityMonitor::probeFinished);
}

void ReachabilityMonitor::probeFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    reply->deleteLater();
    // An aborted probe emits finished too, but stop has already cleared mProbe.
    if (reply != mProbe)
        return;
    mProbe = nullptr;
    // Any HTTP answer, even an error status, means the address was reached.
    mAvailable = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // Armed before the signal, so a slot that calls stop also cancels the retry.
    if (!mAvailable)
        mRetry.start();
    emit statusReported(mAvailable);
}

} // namespace platform
