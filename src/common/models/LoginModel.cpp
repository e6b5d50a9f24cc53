#include "common/models/LoginModel.h"

#include "common/utils/Loose.h"

namespace common {

LoginModel::LoginModel(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    login = Loose::textOr(from["login"], QString());
    password = Loose::textOr(from["password"], QString());
}

QJsonObject LoginModel::toJson() const
{
    return {{"login", Loose::fromText(login)}, {"password", Loose::fromText(password)}};
}

} // namespace common
