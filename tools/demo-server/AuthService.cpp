/*
 * Takes a guest from phone number to tokens: a code request opens a session, the session and a
 * signature with the PIN bring the tokens, the refresh token brings tokens again, and sign-out
 * revokes them. Sessions and tokens live in the shared Credentials; the service itself keeps the
 * request times per phone and the refresh switch.
 */
#include "AuthService.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace demo {

namespace {

const QString SERVICE = QStringLiteral("ClientAuthService");

QJsonObject tokensOf(const Guest& guest)
{
    return {{"token", guest.token}, {"refreshToken", guest.refreshToken}};
}

} // namespace

void AuthService::install(HandlerBook& book)
{
    // The handlers hold this, so the service must outlive the book's use of them.
    book.add(SERVICE, "SendCodeToPhone", [this](const ApiCall& call) { return sendCodeToPhone(call); });
    book.add(SERVICE, "CreateTokenBySession",
             [this](const ApiCall& call) { return createTokenBySession(call); });
    book.add(SERVICE, "RefreshToken", [this](const ApiCall& call) { return refreshToken(call); });
    book.add(SERVICE, "DeleteToken", [this](const ApiCall& call) { return deleteToken(call); });
}

Answer AuthService::sendCodeToPhone(const ApiCall& call)
{
    static const QRegularExpression phone(QRegularExpression::anchoredPattern("\\+7\\d{10}"));
    const QString number = call.data.value("phone").toString();
    if (!phone.match(number).hasMatch() || number == REFUSED_PHONE)
        return Answer::reply("cas201");
    if (isTooQuick(number))
        return Answer::reply("cas203");
    const Guest& guest = mCredentials.issueSession(number);
    return Answer::reply("cas200", QJsonObject{{"session", guest.session}});
}

bool AuthService::isTooQuick(const QString& phone)
{
    constexpr qint64 MINUTE_MS = 60000;
    const qint64 now = QDeadlineTimer::current().deadline();
    QList<qint64>& times = mCodeRequests[phone];
    // Requests at 0, 10, 20 and 30 s: the fourth makes the list 4 long and is refused. It stays
    // counted, so one at 60 s, which drops only the first, is refused too.
    times.removeIf([now](qint64 time) { return now - time >= MINUTE_MS; });
    times.append(now);
    return times.size() > CODE_REQUESTS_PER_MINUTE;
}

Answer AuthService::createTokenBySession(const ApiCall& call)
{
    Guest* guest = mCredentials.bySession(call.data.value("session").toString());
    if (!guest)
        return Answer::reply("cas302");
    // The signature must cover the PIN that was sent for this very session.
    if (call.guest != guest || !call.withPin)
        return Answer::reply("cas301");
    mCredentials.issueTokens(*guest);
    return Answer::reply("cas300", tokensOf(*guest));
}

Answer AuthService::refreshToken(const ApiCall& call)
{
    if (mRefreshExpired)
        return Answer::reply("s152");
    Guest* guest = mCredentials.byRefreshToken(call.data.value("refreshToken").toString());
    if (!guest)
        return Answer::reply("cas401");
    // An unsigned call has no guest and so ends here too.
    if (call.guest != guest)
        return Answer::reply("cas402");
    mCredentials.issueTokens(*guest);
    return Answer::reply("cas400", tokensOf(*guest));
}

Answer AuthService::deleteToken(const ApiCall& call)
{
    // The token's expiry is not checked, so a guest whose token has run out can still sign out.
    if (!call.guest || call.guest->token.isEmpty())
        return Answer::reply("cas501");
    mCredentials.revoke(*call.guest);
    return Answer::reply("cas500");
}

} // namespace demo
