#pragma once

#include "common/models/RequestManagerModel.h"

#include <QHash>
#include <QString>

namespace common {

// The app's single record of the calls that are sent and not yet answered, or parked.
// Records leave only through remove, removeByType or clear.
class RequestManager
{
public:
    using Registry = QHash<QString, RequestManagerModel>;

    RequestManager() = delete;

    // A uid that is registered already keeps its record and state.
    static void registerRequest(const RequestPtr& request, const QVariant& frame = {},
                                const QString& type = {}, const QString& status = {}, const QString& url = {},
                                const QString& requestMethod = QStringLiteral("POST"));

    static void remove(const QString& uid);
    // Drops the first record met whose type equals the text.
    static void removeByType(const QString& type);
    static void setRecordState(const QString& uid, const QString& state = QStringLiteral(""));

    // The live record or request, or null.
    static RequestManagerModel* getRecord(const QString& uid);
    static RequestPtr getRequest(const QString& uid);

    // The registry itself. Walkers may change states and re-send registered requests.
    static Registry& requests();

    // The uid of a record in any state whose request has this service and method, or null.
    static QString checkRequest(const QString& service, const QString& method);

    static void clear();
};

} // namespace common
