#pragma once

#include "common/models/AuthModel.h"
#include "common/models/LoginModel.h"

#include <QDateTime>
#include <QString>

namespace app {

// The envelope fields that every request carries, each made from what it is given.
class RequestEnvelope
{
public:
    RequestEnvelope() = delete;

    // Milliseconds since the epoch, a dot and the random number written with exactly
    // four digits ("1700000000000.0007").
    static QString timeText(qint64 milliseconds, quint32 fourDigits);

    // The minutes to add to the instant's local time to get UTC: -180 three hours east.
    static int timezoneOffset(const QDateTime& instant);

    // SHA-256 over service, method, time, token, the digest of the phone with its prefix,
    // session and the digest of the PIN. An unset token, session or login counts as the
    // text "null"; an unset PIN as the empty text.
    static QString signature(const QString& service, const QString& method, const QString& time,
                             const common::AuthModel& auth, const common::LoginModel& login);
};

} // namespace app
