/*
 * Plays two social networks' login, method and share endpoints with canned replies: an HTML page,
 * a redirect with a token in the fragment, or a small JSON object. Each handler that install()
 * binds first records the request's URL, then builds its reply. The handlers hold a pointer to
 * this object, so it must live as long as the server can call them.
 */
#include "SocialPages.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonObject>

namespace demo {

namespace {

// The body goes into the frame as it is, so a caller must escape whatever it took from a request.
QHttpServerResponse page(const QString& body)
{
    static const QString frame = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>"
        "body{margin:0;padding:16px;font-family:sans-serif;color:#1d2330}"
        "a.button{display:block;margin-top:16px;padding:14px;text-align:center;background:#4267b2;"
        "color:#fff;border-radius:6px;text-decoration:none}</style></head><body>%1</body></html>");
    return QHttpServerResponse("text/html; charset=utf-8", frame.arg(body).toUtf8());
}

// To the query's "redirect_uri" with the fragment; a call without one is refused.
QHttpServerResponse backWith(const QHttpServerRequest& request, const QString& fragment)
{
    // The target arrives percent-encoded inside the query: "%2Fa%3Fb%3D1" is read as "/a?b=1", and
    // Location becomes "/a?b=1#access_token=…".
    const QString to = request.query().queryItemValue("redirect_uri", QUrl::FullyDecoded);
    if (to.isEmpty())
        return QHttpServerResponse(QHttpServerResponder::StatusCode::BadRequest);
    QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
    response.setHeader("Location", QUrl(to + "#" + fragment).toEncoded());
    return response;
}

} // namespace

void SocialPages::install(QHttpServer& server)
{
    const auto get = QHttpServerRequest::Method::Get;
    // Runs before the reply is built, so a call that backWith() refuses is kept among the visits
    // too.
    const auto visit = [this](const QHttpServerRequest& request) { mVisits.append(request.url()); };

    server.route("/social/vk/oauth/authorize", get, [visit](const QHttpServerRequest& request) {
        visit(request);
        return backWith(request, "access_token=" + VK_TOKEN + "&expires_in=0&user_id=" + VK_USER_ID);
    });
    server.route("/social/vk/oauth/blank.html", get, [visit](const QHttpServerRequest& request) {
        visit(request);
        return page("");
    });
    // The method name is ignored. mResult is read at each call, so a value set after install()
    // shows in the next reply.
    server.route("/social/vk/api/method/<arg>", get,
                 [this, visit](const QString&, const QHttpServerRequest& request) {
                     visit(request);
                     return QHttpServerResponse(QJsonObject{{"response", mResult}});
                 });

    server.route("/social/fb/v2.8/dialog/oauth", get, [visit](const QHttpServerRequest& request) {
        visit(request);
        return backWith(request, "access_token=" + FB_TOKEN + "&expires_in=5183999");
    });
    server.route("/social/fb/connect/login_success.html", get, [visit](const QHttpServerRequest& request) {
        visit(request);
        return page("Success");
    });
    server.route("/social/fb/dialog/share", get, [visit](const QHttpServerRequest& request) {
        visit(request);
        const QUrlQuery query = request.query();
        // One arg() call with both values fills the places together; with chained calls, a "%2"
        // inside the shared link would be replaced by the second value.
        return page(
            QStringLiteral(
                "<p>Share this link?</p><p>%1</p><a id=\"share\" class=\"button\" href=\"%2\">Share</a>")
                .arg(query.queryItemValue("href", QUrl::FullyDecoded).toHtmlEscaped(),
                     query.queryItemValue("redirect_uri", QUrl::FullyDecoded).toHtmlEscaped()));
    });
    server.route("/social/fb/success", get, [visit](const QHttpServerRequest& request) {
        visit(request);
        return page("Shared");
    });
}

} // namespace demo
