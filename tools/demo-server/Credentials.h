#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace demo {

// One guest as the server knows them, from the SMS-code request on.
struct Guest
{
    QString phone; // "+7" and the digits, as the SMS-code request sent it
    QString session;
    QString pin; // the SMS code sent for the session
    QString token;
    QString refreshToken;
    bool tokenExpired = false;
    QJsonObject profile;
    // The favourite product ids, once the guest has any (FavoritesService).
    std::optional<QStringList> favorites;
    // The saved delivery addresses, once asked for (AddressesService).
    std::optional<QJsonArray> addresses;
};

// The credentials the server issued, and the check of a signature against them.
class Credentials
{
public:
    enum class Verdict
    {
        Accepted,
        BadSignature,
        TokenExpired,
        UnknownToken
    };

    struct Check
    {
        Verdict verdict = Verdict::BadSignature;
        // The guest whose credentials signed the call; null for a guest without any.
        Guest* guest = nullptr;
        // Whether the signature covers the PIN the server sent to that guest.
        bool withPin = false;
    };

    // The code every SMS "sends"; "1234" unless a test sets another.
    QString smsCode() const { return mSmsCode; }
    void setSmsCode(const QString& code) { mSmsCode = code; }

    // A new session and code for the phone; an earlier sign-in of that phone ends.
    Guest& issueSession(const QString& phone);
    void issueTokens(Guest& guest);
    void revoke(Guest& guest);
    // Every issued token counts as expired from now on, until refreshed.
    void expireTokens();

    Guest* bySession(const QString& session);
    Guest* byToken(const QString& token);
    Guest* byRefreshToken(const QString& refreshToken);

    // Recomputes the signature of a signed call from what the server issued.
    Check verify(const QString& service, const QString& method, const QJsonObject& data);

    static QString sha256(const QString& text);
    static QString signature(const QString& service, const QString& method, const QString& time,
                             const QString& token, const QString& phone, const QString& session,
                             const QString& pin);

private:
    // The guest the non-empty secret belongs to.
    Guest* findGuest(const std::function<bool(const Guest&)>& holds, const QString& secret);

    QString mSmsCode = QStringLiteral("1234");
    std::map<QString, Guest> mGuests; // by phone; node-based, so pointers stay valid
};

} // namespace demo
