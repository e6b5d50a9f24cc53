/*
 * Collects usage events in one shared queue and posts them as JSON batches. Analytics::addEvent
 * stamps and queues an event, then calls send, which decides whether the queue may leave;
 * timerCall forces the same step at intervals. A batch is built from the whole queue, and the
 * queue is emptied right after the post is started. All state sits in one State object, so a reset
 * replaces everything at once.
 */
#include "utils/Analytics.h"

#include "common/utils/Device.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/device/NetworkAccess.h"
#include "platform/engine/DelayedCall.h"
#include "utils/RequestEnvelope.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>

#include <memory>

namespace app {

namespace {

struct State
{
    QJsonArray waiting;
    bool timerStarted = false;
    Analytics::Clock clock = [] { return QDateTime::currentDateTime(); };
    // Owns the timer call and the posts, so that a reset drops both.
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    // A child of owner, which deletes it; null until the first post.
    QNetworkAccessManager* network = nullptr;
};

State& state()
{
    static State instance;
    return instance;
}

// The clock's moment is passed in so that the time text and the offset describe the same instant.
// The random number is between 0 and 9999.
QJsonObject batch(const QJsonArray& items, const QDateTime& now)
{
    const QJsonObject data{
        {QStringLiteral("clientInfo"), common::Device::data().toJson()},
        {QStringLiteral("items"), items},
        {QStringLiteral("lang"), common::LocaleManager::locale()},
        {QStringLiteral("time"),
         RequestEnvelope::timeText(now.toMSecsSinceEpoch(), QRandomGenerator::global()->bounded(10000))},
        {QStringLiteral("timezoneOffset"), RequestEnvelope::timezoneOffset(now)},
    };
    return {{QStringLiteral("service"), ApiService::ANALYTICS},
            {QStringLiteral("method"), ApiMethod::ADD_DATA},
            {QStringLiteral("data"), data}};
}

void post(const QJsonObject& body)
{
    State& s = state();
    // The transport's address, so that --api-url moves the batches too.
    const QUrl address = common::ApiManager::address();
    if (address.isEmpty())
        return;
    if (!s.network)
        s.network = platform::NetworkAccess::create(s.owner.get());
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, common::ApiManager::DEFAULT_CONTENT_TYPE);
    request.setTransferTimeout(common::ApiManager::TRANSFER_TIMEOUT_MS);
    QNetworkReply* reply = s.network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The answer is not read: nothing is retried or reported.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void send(bool forceSend)
{
    State& s = state();
    // With nine waiting, an unforced call stops here; the tenth event lets it through.
    if (!forceSend && s.waiting.size() < Analytics::countToSend)
        return;
    // While the internet is unreachable the events stay queued, and later events or timer calls
    // try again.
    if (s.waiting.isEmpty() || !common::ApiManager::available())
        return;
    post(batch(s.waiting, s.clock()));
    s.waiting = QJsonArray();
}

void scheduleTimerCall();

void timerCall()
{
    // Each delayed call fires once, so the next one is booked here before sending.
    scheduleTimerCall();
    send(true);
}

void scheduleTimerCall()
{
    platform::DelayedCall::after(state().owner.get(), Analytics::SEND_INTERVAL_SECONDS, &timerCall);
}

} // namespace

void Analytics::addEvent(const QString& type, QJsonObject params, bool forceSend)
{
    State& s = state();
    if (!s.timerStarted) {
        s.timerStarted = true;
        scheduleTimerCall();
        send(true);
    }
    const QDateTime now = s.clock();
    // Overwrites a "time" the caller may have put in. A double holds present-day millisecond
    // counts exactly.
    params.insert(QStringLiteral("time"), static_cast<double>(now.toMSecsSinceEpoch()));
    params.insert(QStringLiteral("timeZoneOffset"), RequestEnvelope::timezoneOffset(now));
    s.waiting.append(QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("params"), params}});
    // The oldest goes before the send, so that no batch is ever larger than the queue's bound.
    if (s.waiting.size() > MAX_WAITING)
        s.waiting.removeFirst();
    send(forceSend);
}

qsizetype Analytics::waitingCount()
{
    return state().waiting.size();
}

void Analytics::setClock(Clock clock)
{
    state().clock = std::move(clock);
}

void Analytics::reset()
{
    // Replacing the state destroys the old owner, and with it the network object; the new state
    // has a null pointer and makes its own.
    state() = State();
}

} // namespace app
