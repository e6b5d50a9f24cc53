/*
 * Parks requests by marking their records in RequestManager, so the registry itself is the waiting
 * list and no second one is kept. The first parked request starts the refresh; resume or drop then
 * empties the list.
 */
#include "utils/TokenRefresh.h"

#include "common/utils/managers/RequestManager.h"
#include "utils/ApiRequests.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/States.h"

namespace app {

using common::RequestManager;

bool TokenRefresh::park(const QString& uid)
{
    // This must be read before the state is set, or the request would count itself and no refresh
    // would ever be sent.
    const bool refreshRunning = !parked().isEmpty();
    RequestManager::setRecordState(uid, States::STATE_WAITING_FOR_REFRESH);
    // An unknown uid has parked nothing, so it must not start a refresh.
    if (refreshRunning || !RequestManager::getRecord(uid))
        return false;
    ApiRequests::refreshToken();
    return true;
}

void TokenRefresh::resume()
{
    // parked returns its own list of uids, so changing or removing records does not disturb the
    // loop.
    for (const QString& uid : parked()) {
        RequestManager::setRecordState(uid);
        ApiRequests::sendRequest(RequestManager::getRequest(uid));
    }
}

void TokenRefresh::drop()
{
    for (const QString& uid : parked())
        RequestManager::remove(uid);
}

QStringList TokenRefresh::parked()
{
    QStringList uids;
    for (const common::RequestManagerModel& record : std::as_const(RequestManager::requests())) {
        if (record.state == States::STATE_WAITING_FOR_REFRESH)
            uids.append(record.uid());
    }
    return uids;
}

bool TokenRefresh::isRefresh(const common::RequestPtr& request)
{
    return request && request->service == ApiService::CLIENT_AUTH &&
           request->method == ApiMethod::REFRESH_TOKEN;
}

} // namespace app
