#pragma once

#include <QJsonObject>
#include <QStringList>

namespace demo {

// The form of a usage-analytics batch, which travels outside the request envelope: no uid,
// no signature, the device record as an object and the events under "items".
class AnalyticsCheck
{
public:
    AnalyticsCheck() = delete;

    static bool isBatch(const QJsonObject& body);

    // What is wrong, one line each; empty when the batch is well formed.
    static QStringList problems(const QJsonObject& body);
};

} // namespace demo
