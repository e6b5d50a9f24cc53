#pragma once

#include "common/events/DownloadEvent.h"
#include "platform/engine/EventDispatcher.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QNetworkReply;

namespace common {

// A queue of downloads fetched one at a time, each a streamed GET of its item's "source"; the
// next is asked for as one completes, while the handlers of that one's complete event run.
// Every step is sent as a DownloadEvent; the other keys of an item ride along unchanged and
// come back as the events' "request". A failed item (a transfer failure, or an HTTP status
// of 400 or more) stays first and waits for the next load; nothing retries by itself. An
// address that the transport's rule refuses (ApiManager::isAllowedAddress) fails the same
// way, on the next turn of the event loop, without being fetched.
class DownloadManager : public QObject, public platform::EventDispatcher
{
    Q_OBJECT
public:
    inline static const QString SOURCE = QStringLiteral("source");
    // What an item holds, so that a finished download is told apart by more than its address.
    inline static const QString KIND = QStringLiteral("kind");
    // The "time" query parameter that keeps caches between app and server from answering.
    inline static const QString TIME = QStringLiteral("time");

    explicit DownloadManager(QObject* parent = nullptr);
    ~DownloadManager() override;

    // Appends the items, makes the new queue length the total and starts the first item
    // when nothing is in flight.
    void load(const QList<QVariantMap>& items);
    // Stops the transfer in flight without any further event and drops the queue.
    void clear();

    // Subscribes one handler to all five event types.
    template <class R, class E> void addEventListeners(R* receiver, void (R::*method)(E&))
    {
        for (const QString& type : eventTypes())
            addEventListener(type, receiver, method);
    }
    void addEventListeners(const QObject* context, const Handler& handler);

    // The queue: the item in flight (or the failed one) first.
    const QList<QVariantMap>& stack() const { return mStack; }
    bool isProcessing() const { return mIsProcessing; }
    int total() const { return mTotal; }

    // An item for the address with the kind and the time (milliseconds since 1970) added
    // as a query parameter, also to an address that has a query already.
    static QVariantMap item(const QString& address, const QString& kind, qint64 timeMs);

private:
    static const QStringList& eventTypes();

    void start();
    void refuse(quint64 start);
    void headersArrived();
    bool failOnErrorStatus();
    void progressed(qint64 bytesLoaded, qint64 bytesTotal);
    void finished();
    void fail(int id, const QString& text);
    void dropReply();
    void send(const QString& type, const QVariantMap& data);

    QNetworkAccessManager mLoader;
    QPointer<QNetworkReply> mReply;
    QList<QVariantMap> mStack;
    bool mIsProcessing = false;
    bool mOpened = false;
    // Counts the starts, so that a refusal meant for an earlier one is dropped.
    quint64 mStarts = 0;
    int mTotal = 0;
};

} // namespace common
