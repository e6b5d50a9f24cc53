#pragma once

#include "utils/socials/SocialAddress.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace app {

// The first social network, for one visit of the browser screen: its token-flow
// authorisation page, the redirect that carries the token, and the two methods the app
// calls. The token lives in memory only and is never logged.
class VKapi : public QObject
{
    Q_OBJECT

public:
    inline static const QString PERMISSION_NOTIFY = QStringLiteral("notify");
    inline static const QString PERMISSION_FRIENDS = QStringLiteral("friends");
    inline static const QString PERMISSION_PHOTOS = QStringLiteral("photos");
    inline static const QString PERMISSION_AUDIO = QStringLiteral("audio");
    inline static const QString PERMISSION_VIDEO = QStringLiteral("video");
    inline static const QString PERMISSION_PAGES = QStringLiteral("pages");
    inline static const QString PERMISSION_PLUS_256 = QStringLiteral("+256");
    inline static const QString PERMISSION_STATUS = QStringLiteral("status");
    inline static const QString PERMISSION_NOTES = QStringLiteral("notes");
    inline static const QString PERMISSION_MESSAGES = QStringLiteral("messages");
    inline static const QString PERMISSION_WALL = QStringLiteral("wall");
    inline static const QString PERMISSION_ADS = QStringLiteral("ads");
    inline static const QString PERMISSION_OFFLINE = QStringLiteral("offline");
    inline static const QString PERMISSION_DOCS = QStringLiteral("docs");
    inline static const QString PERMISSION_GROUPS = QStringLiteral("groups");
    inline static const QString PERMISSION_NOTIFICATIONS = QStringLiteral("notifications");
    inline static const QString PERMISSION_STATS = QStringLiteral("stats");
    inline static const QString PERMISSION_EMAIL = QStringLiteral("email");
    inline static const QString PERMISSION_MARKET = QStringLiteral("market");

    inline static const QString DEFAULT_VERSION = QStringLiteral("5.62");
    inline static const QString METHOD_GROUPS_JOIN = QStringLiteral("groups.join");
    inline static const QString METHOD_WALL_POST = QStringLiteral("wall.post");

    // Receives {"operation", "clientId" (the network user id), "groupId" (joins only), "result"}.
    using Callback = std::function<void(const QJsonObject& result)>;

    VKapi(const QString& clientId, const QString& permissions, const QString& version = DEFAULT_VERSION,
          QObject* parent = nullptr);

    // The names joined by ",".
    static QString addPermissions(const QStringList& names);

    // The network's pages and method base, from the host settings.
    static QString authorizeAddress();
    static QString redirectAddress();
    static QString methodAddress();

    QString buildAuthRequest() const;

    // True once the browser has reached the redirect page; the token and user id are then
    // taken from its fragment (empty when the guest refused).
    bool isSuccess(const QUrl& currentAddress);

    // The answers reach the callback; a call whose request fails reports nothing.
    void joinGroup(const QString& groupId);
    void postOnWall(const QString& message, const QString& attachments = {});

    void setCallback(Callback callback) { mCallback = std::move(callback); }

    const QString& clientId() const { return mClientId; }
    const QString& scope() const { return mScope; }
    const QString& version() const { return mVersion; }
    const QString& token() const { return mToken; }
    const QString& userId() const { return mUserId; }
    QString display() const { return QStringLiteral("page"); }
    QString revoke() const { return QStringLiteral("1"); }
    QString responseType() const { return QStringLiteral("token"); }

    // The integer "response" of a method's answer; 0 when it is not JSON or has no number there.
    static int resultOf(const QByteArray& answer);

private:
    void call(const QString& method, const SocialAddress::Pairs& pairs, QJsonObject record);

    QString mClientId;
    QString mScope;
    QString mVersion;
    QString mToken;
    QString mUserId;
    Callback mCallback;
    QNetworkAccessManager* mNetwork;
};

} // namespace app
