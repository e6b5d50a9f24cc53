#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace common {

// The credentials of a signed-in guest.
struct AuthModel
{
    AuthModel() = default;
    explicit AuthModel(const QJsonValue& source);

    // {"token", "refreshToken", "session"}; an unset text as null.
    QJsonObject toJson() const;

    QString token;
    QString refreshToken;
    QString session;
};

} // namespace common
