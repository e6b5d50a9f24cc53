#include "common/models/RequestModel.h"

#include "common/utils/Loose.h"

#include <QUuid>

namespace common {

RequestModel::RequestModel(const QJsonObject& description)
    : service(Loose::textOr(description.value("service"), QStringLiteral(""))),
      method(Loose::textOr(description.value("method"), QStringLiteral(""))),
      uid(Loose::textOr(description.value("uid"), newUid())), data(description.value("data").toObject()),
      isSigned(Loose::isTruthy(description.value("isSigned")))
{
}

RequestPtr RequestModel::create(const QJsonObject& description)
{
    return std::make_shared<RequestModel>(description);
}

RequestPtr RequestModel::create(const QString& service, const QString& method, const QJsonObject& data,
                                bool isSigned)
{
    auto request = std::make_shared<RequestModel>();
    request->service = service;
    request->method = method;
    request->uid = newUid();
    request->data = data;
    request->isSigned = isSigned;
    return request;
}

QJsonObject RequestModel::toJson() const
{
    return {{"service", service}, {"method", method}, {"uid", uid}, {"data", data}, {"isSigned", isSigned}};
}

QString RequestModel::newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace common
