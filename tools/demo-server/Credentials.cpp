/*
 * Keeps one guest record per phone, hands out the secrets of its sign-in and recomputes call
 * signatures from them. A sign-in moves from issueSession, which sets session and PIN, to
 * issueTokens, which adds the token pair. The form of the token in a call tells verify which of
 * these stages to check against.
 */
#include "Credentials.h"

#include <QCryptographicHash>
#include <QUuid>

namespace demo {

namespace {

const QString NONE = QStringLiteral("null");

QString newSecret()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

// Signing in again reuses the record of the phone: session, PIN and tokens are replaced, while
// profile, favourites and addresses stay.
Guest& Credentials::issueSession(const QString& phone)
{
    Guest& guest = mGuests[phone];
    guest.phone = phone;
    guest.session = newSecret();
    guest.pin = mSmsCode;
    guest.token.clear();
    guest.refreshToken.clear();
    return guest;
}

void Credentials::issueTokens(Guest& guest)
{
    guest.token = newSecret();
    guest.refreshToken = newSecret();
    guest.tokenExpired = false;
}

// The session and PIN stay, so a call with an empty token can still be verified for this guest.
void Credentials::revoke(Guest& guest)
{
    guest.token.clear();
    guest.refreshToken.clear();
}

// The tokens are only flagged, not cleared, so byToken still finds the guest and verify can answer
// TokenExpired instead of UnknownToken. issueTokens lifts the flag.
void Credentials::expireTokens()
{
    for (auto& [phone, guest] : mGuests)
        guest.tokenExpired = true;
}

Guest* Credentials::bySession(const QString& session)
{
    return findGuest([&](const Guest& guest) { return guest.session == session; }, session);
}

Guest* Credentials::byToken(const QString& token)
{
    return findGuest([&](const Guest& guest) { return guest.token == token; }, token);
}

Guest* Credentials::byRefreshToken(const QString& refreshToken)
{
    return findGuest([&](const Guest& guest) { return guest.refreshToken == refreshToken; }, refreshToken);
}

Guest* Credentials::findGuest(const std::function<bool(const Guest&)>& holds, const QString& secret)
{
    // Guests without tokens hold empty strings, so an empty secret would otherwise match the first
    // of them.
    if (secret.isEmpty())
        return nullptr;
    for (auto& [phone, guest] : mGuests) {
        if (holds(guest))
            return &guest;
    }
    return nullptr;
}

Credentials::Check Credentials::verify(const QString& service, const QString& method, const QJsonObject& data)
{
    const QString time = data.value("time").toString();
    const QString sent = data.value("signature").toString();
    const auto signs = [&](const QString& token, const QString& phone, const QString& session,
                           const QString& pin) {
        return signature(service, method, time, token, phone, session, pin) == sent;
    };

    const QJsonValue token = data.value("token");
    // JSON null means no sign-in at all: the literal "null" is signed in place of token and
    // session, and the phone is "+7null" until one was typed. Such a call is accepted without
    // naming a guest.
    if (token.isNull()) {
        // Without a token the guest may still have typed a phone before.
        if (signs(NONE, "+7" + NONE, NONE, ""))
            return {Verdict::Accepted};
        for (auto& [phone, guest] : mGuests) {
            if (signs(NONE, phone, NONE, ""))
                return {Verdict::Accepted};
        }
        return {Verdict::BadSignature};
    }
    if (token.toString().isEmpty()) {
        // Right after the SMS code: the session is known, the PIN typed or not yet.
        for (auto& [phone, guest] : mGuests) {
            if (guest.session.isEmpty())
                continue;
            // The PIN is tried first, so withPin tells the handler whether the code was part of
            // the signature.
            if (signs("", phone, guest.session, guest.pin))
                return {Verdict::Accepted, &guest, true};
            if (signs("", phone, guest.session, ""))
                return {Verdict::Accepted, &guest, false};
        }
        return {Verdict::BadSignature};
    }
    Guest* guest = byToken(token.toString());
    if (!guest)
        return {Verdict::UnknownToken};
    if (!signs(guest->token, guest->phone, guest->session, guest->pin))
        return {Verdict::BadSignature, guest};
    // Expiry is looked at only after the signature holds; an expired token with a wrong signature
    // is a BadSignature.
    return {guest->tokenExpired ? Verdict::TokenExpired : Verdict::Accepted, guest, true};
}

QString Credentials::sha256(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString Credentials::signature(const QString& service, const QString& method, const QString& time,
                               const QString& token, const QString& phone, const QString& session,
                               const QString& pin)
{
    // The order of the parts is the contract with the client. Phone and PIN enter as hex digests,
    // so an empty PIN still adds the 64 characters of the digest of "".
    return sha256(service + method + time + token + sha256(phone) + session + sha256(pin));
}

} // namespace demo
