#pragma once

#include "common/models/RequestModel.h"

#include <QJsonValue>
#include <QString>

namespace common {

// One outcome of the request layer, handed straight to the transport's single callback.
class ApiEvent
{
public:
    static inline const QString SUCCESS = QStringLiteral("success");
    static inline const QString DATA_ERROR = QStringLiteral("dataError");
    static inline const QString FAULT_ERROR = QStringLiteral("faultError");
    static inline const QString INTERNET_CONNECTION = QStringLiteral("internetConnection");

    QString type;
    // The reply's result code of a success (null when it has none), "" for a data error,
    // null otherwise.
    QString resultCode;
    // Null for a connectivity report, like the request.
    QString uid;
    RequestPtr request;
    // Success: the reply's "data" when truthy, else the whole reply. Data error: the parsed
    // value, undefined when the text was not JSON. Fault: {statusCode, faultCode}.
    // Connectivity: the verdict.
    QJsonValue data = QJsonValue::Undefined;
};

} // namespace common
