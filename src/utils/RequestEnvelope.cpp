/*
 * Formats the time, timezone and signature of a request from its arguments and the phone prefix,
 * keeping no state.
 */
#include "utils/RequestEnvelope.h"

#include "common/utils/crypto/SHA.h"
#include "values/Constants.h"

namespace app {

namespace {

QString orNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("null") : text;
}

} // namespace

QString RequestEnvelope::timeText(qint64 milliseconds, quint32 fourDigits)
{
    // The remainder caps the number at four digits and the padding fills it up: 12345 gives
    // "2345", 7 gives "0007".
    return QStringLiteral("%1.%2").arg(milliseconds).arg(fourDigits % 10000, 4, 10, QLatin1Char('0'));
}

int RequestEnvelope::timezoneOffset(const QDateTime& instant)
{
    return -instant.offsetFromUtc() / 60;
}

QString RequestEnvelope::signature(const QString& service, const QString& method, const QString& time,
                                   const common::AuthModel& auth, const common::LoginModel& login)
{
    using common::SHA;
    // The prefix goes before the substitute too, so an unset login is hashed as the prefix
    // followed by "null". The parts are joined without separators, so their order is part of the
    // signature.
    const QString phoneDigest = SHA::getSHA256(Constants::PHONE_CODE + orNull(login.login));
    const QString pinDigest = SHA::getSHA256(login.password.isNull() ? QStringLiteral("") : login.password);
    return SHA::getSHA256(service + method + time + orNull(auth.token) + phoneDigest + orNull(auth.session) +
                          pinDigest);
}

} // namespace app
