/*
 * Completes a request's data with the common fields, signs it if asked and hands it to ApiManager.
 * ApiRequests::post creates the request and passes it through sendRequest, then shows it to the
 * busy loader if there is one. The clock and the loader are shared settings that reset puts back
 * to their defaults.
 */
#include "utils/ApiRequests.h"

#include "common/utils/DateTime.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "data/User.h"
#include "utils/RequestEnvelope.h"

#include <QJsonDocument>
#include <QRandomGenerator>

namespace app {

namespace {

struct Settings
{
    ApiRequests::Clock clock = [] { return QDateTime::currentDateTime(); };
    // Not owned: whoever sets it must clear it before the loader is destroyed.
    common::BusyLoaderSink* busyLoader = nullptr;
};

Settings& settings()
{
    static Settings instance;
    return instance;
}

} // namespace

void ApiRequests::sendRequest(const common::RequestPtr& request, const QString& url,
                              const QString& requestType)
{
    common::RequestManager::registerRequest(request);
    QJsonObject& data = request->data;
    data.insert("lang", common::LocaleManager::locale());

    // Read once, so that the time text, the timestamp and the offset agree.
    const QDateTime now = settings().clock();
    data.insert("time", RequestEnvelope::timeText(now.toMSecsSinceEpoch(),
                                                  QRandomGenerator::global()->bounded(10000)));
    data.insert("timestamp", common::DateTime::getUtcTimestampFromDate(now));
    data.insert("timezoneOffset", RequestEnvelope::timezoneOffset(now));

    // Must come after "time" is inserted, because sign reads it back from the data; without it the
    // signature would cover an empty text.
    if (request->isSigned)
        sign(request);

    const QJsonObject device = common::Device::data().toJson();
    // Sent as a compact JSON string, not as a nested object.
    data.insert("clientInfo", QString::fromUtf8(QJsonDocument(device).toJson(QJsonDocument::Compact)));
    common::ApiManager::send(request, requestType, url);
}

// Returns the caller's own pointer by reference, so the result must not outlive the argument.
const common::RequestPtr& ApiRequests::sign(const common::RequestPtr& request)
{
    QJsonObject& data = request->data;
    data.insert("token", common::Loose::fromText(User::auth().token));
    data.insert("signature",
                RequestEnvelope::signature(request->service, request->method, data.value("time").toString(),
                                           User::auth(), User::login()));
    return request;
}

common::RequestPtr ApiRequests::post(const QString& service, const QString& method, const QJsonObject& data,
                                     bool isSigned, bool showOnLoader)
{
    const common::RequestPtr request = common::RequestModel::create(service, method, data, isSigned);
    sendRequest(request);
    if (showOnLoader && busyLoader())
        busyLoader()->request(request);
    return request;
}

common::BusyLoaderSink* ApiRequests::busyLoader()
{
    return settings().busyLoader;
}

void ApiRequests::setBusyLoader(common::BusyLoaderSink* loader)
{
    settings().busyLoader = loader;
}

void ApiRequests::setClock(Clock clock)
{
    settings().clock = std::move(clock);
}

void ApiRequests::reset()
{
    settings() = Settings{};
}

} // namespace app
