#pragma once

#include <QList>
#include <QUrl>

class QHttpServer;

namespace demo {

// The two social networks' pages and methods, for a web view whose network hosts point at
// this server ("<base>/social/vk/oauth", "<base>/social/vk/api", "<base>/social/fb"):
// - VK: "/authorize" sends the guest at once to its "redirect_uri" with
//   "#access_token=…&user_id=…" (the guest has allowed the app before); "/blank.html" is that
//   redirect page; "/method/groups.join" and "/method/wall.post" answer {"response": 1}, or
//   the result set for them.
// - Facebook: "/v2.8/dialog/oauth" sends the guest to its "redirect_uri" with
//   "#access_token=…"; "/connect/login_success.html"; "/dialog/share" shows the shared link
//   with a Share button that leads to its "redirect_uri"; "/success" is the share-success page.
// Every visit is kept.
class SocialPages
{
public:
    static inline const QString VK_TOKEN = QStringLiteral("vk-demo-token");
    static inline const QString VK_USER_ID = QStringLiteral("4242");
    static inline const QString FB_TOKEN = QStringLiteral("fb-demo-token");

    void install(QHttpServer& server);

    // The integer "response" of the VK methods from now on.
    void setMethodResult(int result) { mResult = result; }

    // The address of every visit, with its query, in order.
    const QList<QUrl>& visits() const { return mVisits; }

private:
    int mResult = 1;
    QList<QUrl> mVisits;
};

} // namespace demo
