/*
 * Sends requests as JSON and reports their results through one callback kept in a process-wide
 * Transport. init must run before send, which lists each call it starts; the reply's end leads to
 * finished, which builds an event with answerOutcome or faultEvent and passes it to deliver.
 * Connectivity reports take the same last step. A call is silenced by taking it off the list,
 * since finished ignores a reply it cannot find there. The shared state has no lock, so use
 * belongs on one thread.
 */
#include "common/utils/managers/ApiManager.h"

#include "common/utils/LogRedaction.h"
#include "common/utils/Loose.h"
#include "platform/device/NetworkAccess.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/device/SafeAddress.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

Q_LOGGING_CATEGORY(lcApi, "ovl.api", QtWarningMsg)

namespace common {

namespace {

// One running request. Several calls can share a uid, which comes from the request, whereas
// asyncToken is numbered by send; finished therefore looks a call up by token and cancel by uid.
struct Call
{
    QString uid;
    QString asyncToken;
    RequestPtr data;
    QPointer<QNetworkReply> reply;
};

struct Transport
{
    QUrl address;
    // QPointer turns null when its object is destroyed elsewhere, for example the monitor by the
    // application object that is its parent.
    QPointer<QNetworkAccessManager> client;
    QPointer<platform::ReachabilityMonitor> monitor;
    ApiManager::Callback callback;
    QList<Call> calls;
    quint64 callCount = 0;
    int transferTimeoutMs = ApiManager::TRANSFER_TIMEOUT_MS;
};

Transport& transport()
{
    static Transport instance;
    return instance;
}

QUrl allowedOrEmpty(const QString& text)
{
    const QUrl address(text);
    if (ApiManager::isAllowedAddress(address))
        return address;
    qCWarning(lcApi) << "refused address, not https:" << address.toDisplayString(QUrl::RemoveUserInfo);
    return {};
}

// Any JSON value, also a bare null, number or text, which QJsonDocument does not take alone.
QJsonValue parseAnswer(const QByteArray& text)
{
    QJsonParseError error{};
    // The brackets make any single value a valid document. The size test then refuses an empty
    // answer, which reads as [], and "1,2", which reads as two items.
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + text + "]", &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return QJsonValue::Undefined;
    return wrapped.array().first();
}

ApiEvent faultEvent(const Call& call, const QNetworkReply& reply)
{
    ApiEvent event;
    event.type = ApiEvent::FAULT_ERROR;
    event.uid = call.uid;
    event.request = call.data;
    // Without an HTTP answer, as after a refused connection, there is no status and statusCode is
    // 0.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    event.data = QJsonObject{
        {"statusCode", status.isValid() ? status.toInt() : 0},
        {"faultCode",
         QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()))}};
    return event;
}

void deliver(const ApiEvent& event)
{
    qCDebug(lcApi).noquote() << event.type << event.resultCode << event.uid << LogRedaction::text(event.data);
    if (transport().callback)
        transport().callback(event);
}

qsizetype findCall(const QString& key)
{
    const QList<Call>& calls = transport().calls;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        if (calls[i].uid == key || calls[i].asyncToken == key)
            return i;
    }
    return -1;
}

void removeCall(const QString& asyncToken)
{
    const qsizetype index = findCall(asyncToken);
    if (index >= 0)
        transport().calls.removeAt(index);
}

void finished(QNetworkReply* reply, const QString& asyncToken)
{
    // Deletion is deferred because this runs inside the reply's own signal, and the reply is still
    // read below.
    reply->deleteLater();
    const qsizetype index = findCall(asyncToken);
    if (index < 0)
        return; // cancelled: nothing is reported
    // A copy, because the callback run by deliver may send or cancel and so change the list.
    const Call call = transport().calls.at(index);
    deliver(reply->error() == QNetworkReply::NoError ? ApiManager::answerOutcome(call.data, reply->readAll())
                                                     : faultEvent(call, *reply));
    // Looked up afresh by token, as the callback may have shifted the positions or already removed
    // the call.
    removeCall(asyncToken);
}

} // namespace

void ApiManager::init(const QString& address, const QString& reachabilityAddress)
{
    Transport& state = transport();
    state.address = allowedOrEmpty(address);
    // A repeated init changes only the address; going on would connect a second monitor and report
    // each status twice.
    if (state.client)
        return;
    state.client = platform::NetworkAccess::create();
    const QUrl probed = reachabilityAddress.isEmpty() ? QUrl(address) : QUrl(reachabilityAddress);
    state.monitor = new platform::ReachabilityMonitor(probed, platform::ReachabilityMonitor::DEFAULT_RETRY_MS,
                                                      QCoreApplication::instance());
    QObject::connect(state.monitor, &platform::ReachabilityMonitor::statusReported, [](bool available) {
        ApiEvent event;
        event.type = ApiEvent::INTERNET_CONNECTION;
        event.data = available;
        deliver(event);
    });
}

ApiEvent ApiManager::answerOutcome(const RequestPtr& request, const QByteArray& text)
{
    const QJsonValue reply = parseAnswer(text);
    ApiEvent event;
    event.uid = request->uid;
    event.request = request;
    if (Loose::isTruthy(reply)) {
        event.type = ApiEvent::SUCCESS;
        // A list, text or number gives an empty object, so data is undefined and the whole reply
        // is passed on: [1,2] stays [1,2], while {"resultCode":"A","data":{"n":1}} gives code "A"
        // and {"n":1}.
        const QJsonObject object = reply.toObject();
        const QJsonValue data = object.value("data");
        event.data = Loose::isTruthy(data) ? data : reply;
        event.resultCode = Loose::toText(object.value("resultCode"));
    } else {
        event.type = ApiEvent::DATA_ERROR;
        event.resultCode = QStringLiteral("");
        // Unreadable text arrives here as undefined, whereas a null, 0 or false sent by the server
        // is kept as it is.
        event.data = reply;
    }
    return event;
}

void ApiManager::setCallbackListener(Callback callback)
{
    transport().callback = std::move(callback);
}

void ApiManager::send(const RequestPtr& data, const QString& urlRequestMethod, const QString& url,
                      const QString& contentType)
{
    Transport& state = transport();
    if (!state.client || !data) {
        qCWarning(lcApi) << "send before init";
        return;
    }
    QNetworkRequest request(url.isEmpty() ? state.address : allowedOrEmpty(url));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(state.transferTimeoutMs);
    const QJsonObject body = data->toJson();
    // Only the logged text is redacted; the body sent below keeps its real values.
    qCDebug(lcApi).noquote() << "send" << urlRequestMethod << LogRedaction::text(body);

    QNetworkReply* reply = state.client->sendCustomRequest(
        request, urlRequestMethod.toLatin1(), QJsonDocument(body).toJson(QJsonDocument::Compact));
    const QString asyncToken = QStringLiteral("call-%1").arg(++state.callCount);
    // Listed before the signals are connected, because finished drops a reply that has no entry.
    state.calls.append({data->uid, asyncToken, data, reply});
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [] { checkInternetStatus(); });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, asyncToken] { finished(reply, asyncToken); });
}

void ApiManager::cancel(const QString& uid)
{
    const qsizetype index = findCall(uid);
    if (index < 0)
        return;
    // Taken off the list before the abort: abort emits finished at once, and with the entry still
    // there a fault would be reported for the cancelled call.
    const QPointer<QNetworkReply> reply = transport().calls.takeAt(index).reply;
    if (reply)
        reply->abort();
}

void ApiManager::checkInternetStatus()
{
    platform::ReachabilityMonitor* monitor = transport().monitor;
    if (!monitor)
        return;
    monitor->stop();
    monitor->start();
}

bool ApiManager::available()
{
    const platform::ReachabilityMonitor* monitor = transport().monitor;
    return monitor && monitor->isAvailable();
}

QUrl ApiManager::address()
{
    return transport().address;
}

bool ApiManager::isAllowedAddress(const QUrl& address)
{
    return platform::SafeAddress::isAllowed(address);
}

void ApiManager::setTransferTimeout(int milliseconds)
{
    // Calls already running keep the timeout they were sent with.
    transport().transferTimeoutMs = milliseconds;
}

void ApiManager::reset()
{
    Transport& state = transport();
    // Emptied before the aborts for the same reason as in cancel; the loop walks its own copy.
    const QList<Call> calls = std::exchange(state.calls, {});
    for (const Call& call : calls) {
        if (call.reply)
            call.reply->abort();
    }
    // QPointer owns nothing, so overwriting the state without these deletes would leave both
    // objects alive.
    delete state.monitor;
    delete state.client;
    state = Transport{};
}

} // namespace common
