#include "common/utils/managers/RequestManager.h"

namespace common {

RequestManager::Registry& RequestManager::requests()
{
    static Registry registry;
    return registry;
}

void RequestManager::registerRequest(const RequestPtr& request, const QVariant& frame, const QString& type,
                                     const QString& status, const QString& url, const QString& requestMethod)
{
    if (!request || requests().contains(request->uid))
        return;
    requests().insert(request->uid, RequestManagerModel(request, frame, type, status, url, requestMethod));
}

void RequestManager::remove(const QString& uid)
{
    requests().remove(uid);
}

void RequestManager::removeByType(const QString& type)
{
    Registry& registry = requests();
    for (auto it = registry.begin(); it != registry.end(); ++it) {
        if (it->type == type) {
            registry.erase(it);
            return;
        }
    }
}

void RequestManager::setRecordState(const QString& uid, const QString& state)
{
    if (RequestManagerModel* record = getRecord(uid))
        record->state = state.isEmpty() ? QStringLiteral("") : state;
}

RequestManagerModel* RequestManager::getRecord(const QString& uid)
{
    const auto it = requests().find(uid);
    return it == requests().end() ? nullptr : &it.value();
}

RequestPtr RequestManager::getRequest(const QString& uid)
{
    const RequestManagerModel* record = getRecord(uid);
    return record ? record->request : nullptr;
}

QString RequestManager::checkRequest(const QString& service, const QString& method)
{
    for (const RequestManagerModel& record : std::as_const(requests())) {
        if (record.request && record.request->service == service && record.request->method == method)
            return record.uid();
    }
    return {};
}

void RequestManager::clear()
{
    requests().clear();
}

} // namespace common
