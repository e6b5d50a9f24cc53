#include "common/models/AuthModel.h"

#include "common/utils/Loose.h"

namespace common {

AuthModel::AuthModel(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    token = Loose::textOrEmpty(from["token"]);
    refreshToken = Loose::textOrEmpty(from["refreshToken"]);
    session = Loose::textOrEmpty(from["session"]);
}

QJsonObject AuthModel::toJson() const
{
    return {
        {"token", Loose::fromText(token)},
        {"refreshToken", Loose::fromText(refreshToken)},
        {"session", Loose::fromText(session)},
    };
}

} // namespace common
