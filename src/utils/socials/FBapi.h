#pragma once

#include <QString>
#include <QUrl>

namespace app {

// The second social network, for one visit of the browser screen: its token-flow login
// page, the login-success redirect, and the share dialog.
class FBapi
{
public:
    explicit FBapi(const QString& clientId, const QString& permissions = {});

    // The network's pages, from the host setting.
    static QString webAddress();
    static QString loginAddress();
    static QString loginSuccessAddress();
    static QString shareAddress();

    QString buildAuthRequest() const;

    // True once the browser has reached the login-success page; the token is then taken
    // from its fragment.
    bool isSuccess(const QUrl& currentAddress);

    // The share dialog for the address; without a success address it has no "redirect_uri".
    QString buildShareUrl(const QString& url, const QString& successRedirectUrl = {}) const;

    const QString& clientId() const { return mClientId; }
    const QString& permissions() const { return mPermissions; }
    const QString& token() const { return mToken; }
    QString responseType() const { return QStringLiteral("token"); }
    QString display() const { return QStringLiteral("touch"); }

private:
    QString mClientId;
    QString mPermissions;
    QString mToken;
};

} // namespace app
