#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// Watches whether one web address answers. A start probes it at once and reports the
// verdict; while the address does not answer it is probed again every retry interval,
// so a connection that comes back is noticed.
class ReachabilityMonitor : public QObject
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_RETRY_MS = 5000;
    static constexpr int PROBE_TIMEOUT_MS = 10000;

    explicit ReachabilityMonitor(const QUrl& address, int retryMs = DEFAULT_RETRY_MS,
                                 QObject* parent = nullptr);
    ~ReachabilityMonitor() override;

    void start();
    void stop();
    bool isRunning() const { return mRunning; }

    // The verdict of the last finished probe; false before the first.
    bool isAvailable() const { return mAvailable; }

signals:
    void statusReported(bool available);

private:
    void probe();
    void probeFinished();

    QUrl mAddress;
    QNetworkAccessManager* mClient;
    QPointer<QNetworkReply> mProbe;
    QTimer mRetry;
    bool mRunning = false;
    bool mAvailable = false;
};

} // namespace platform
