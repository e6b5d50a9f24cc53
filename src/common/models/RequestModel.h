#pragma once

#include <QJsonObject>
#include <QString>

#include <memory>

namespace common {

class RequestModel;

// A request is shared, not copied: the registry, the transport and the outcome all hold
// the same object, so a re-send changes the data that every holder sees.
using RequestPtr = std::shared_ptr<RequestModel>;

// One server call. Its wire form is the whole record: {service, method, uid, data, isSigned}.
class RequestModel
{
public:
    QString service;
    QString method;
    QString uid;
    QJsonObject data;
    bool isSigned = false;

    RequestModel() = default;

    // From a description {service, method, data, isSigned, uid}: a missing service or method
    // gives "", a missing data object an empty one, and without a uid a new one is made.
    explicit RequestModel(const QJsonObject& description);

    static RequestPtr create(const QJsonObject& description);
    static RequestPtr create(const QString& service, const QString& method, const QJsonObject& data,
                             bool isSigned);

    QJsonObject toJson() const;

    // 36 upper-case hexadecimal characters in groups of 8-4-4-4-12.
    static QString newUid();
};

} // namespace common
