#include "AuthService.h"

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
    if (!phone.match(number).hasMatch())
        return Answer::reply("cas201");
    const Guest& guest = mCredentials.issueSession(number);
    return Answer::reply("cas200", QJsonObject{{"session", guest.session}});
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
    Guest* guest = mCredentials.byRefreshToken(call.data.value("refreshToken").toString());
    if (!guest)
        return Answer::reply("cas401");
    if (call.guest != guest)
        return Answer::reply("cas402");
    mCredentials.issueTokens(*guest);
    return Answer::reply("cas400", tokensOf(*guest));
}

Answer AuthService::deleteToken(const ApiCall& call)
{
    if (!call.guest || call.guest->token.isEmpty())
        return Answer::reply("cas501");
    mCredentials.revoke(*call.guest);
    return Answer::reply("cas500");
}

} // namespace demo
