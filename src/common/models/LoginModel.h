#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace common {

// The guest's login: the phone digits without the country prefix and the SMS PIN.
// An absent source value leaves a field null, not empty.
struct LoginModel
{
    LoginModel() = default;
    explicit LoginModel(const QJsonValue& source);

    // {"login", "password"}; an unset text as null.
    QJsonObject toJson() const;

    QString login;
    QString password;
};

} // namespace common
