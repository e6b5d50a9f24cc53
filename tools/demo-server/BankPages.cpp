/*
 * Serves the pages of a pretend bank. The payment form posts the chosen action back to the server,
 * which marks the order paid for "pay" and sends the browser on to the address target() gives.
 * With via=script in the query the form posts in the background and its script opens that address
 * itself. The two return pages note each visit and whether Qt WebEngine made it, which
 * plainReturns() reads later. The routes capture this, so the object must outlive the server's use
 * of them.
 */
#include "BankPages.h"

#include "PaymentService.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>

namespace demo {

namespace {

const QString ERROR_PAGE = QStringLiteral("/errors_ru.html?error=payment.errors");

bool isBank(const QString& name)
{
    return name == QLatin1String("alfabank") || name == QLatin1String("sberbank");
}

// The body goes in as markup, so callers must escape what comes from a request. Both values are
// passed to one arg() call, so a %1 inside the body is left as it is.
QHttpServerResponse page(const QString& title, const QString& body)
{
    static const QString frame = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title><style>"
        "body{margin:0;font-family:sans-serif;background:#f2f4f7;color:#1d2330}"
        "header{background:#1f4fa3;color:#fff;padding:14px 16px;font-size:20px;font-weight:bold}"
        "main{padding:16px}.card{background:#fff;border-radius:8px;padding:16px;"
        "box-shadow:0 1px 3px rgba(0,0,0,.2)}.order{font-size:18px;font-weight:bold}"
        "label{display:block;font-size:12px;color:#667;margin-top:14px}"
        ".field{border:1px solid #ccd;border-radius:4px;padding:10px;font-size:16px;margin-top:4px}"
        ".row{display:flex;gap:12px}.row>div{flex:1}form{margin:0}"
        "button{display:block;width:100%;margin-top:12px;padding:14px;font:inherit;font-size:16px;border:0;"
        "border-radius:6px}"
        "#pay{background:#2e9d4f;color:#fff;margin-top:24px}#decline{background:#e4e7ec;color:#1d2330}"
        "#error{background:#fff;color:#b33;border:1px solid #b33}</style></head>"
        "<body><header>Demo Bank</header><main>%2</main></body></html>");
    return QHttpServerResponse("text/html; charset=utf-8", frame.arg(title, body).toUtf8());
}

QHttpServerResponse redirect(const QString& address)
{
    // After a 302 a browser follows a POST with a GET, the only method the return and error pages
    // are routed for.
    QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
    response.setHeader("Location", address.toUtf8());
    return response;
}

} // namespace

void BankPages::install(QHttpServer& server)
{
    server.route("/pay/<arg>/<arg>", QHttpServerRequest::Method::Get,
                 [this](const QString& bank, const QString& orderId, const QHttpServerRequest& request) {
                     if (!isBank(bank))
                         return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
                     const bool scripted = request.query().queryItemValue("via") == QLatin1String("script");
                     // Max-Age of 86400 s, one day, makes the cookie persistent, so a browser
                     // profile that stores cookies would write it to disk. Hex turns the order id
                     // into digits and the letters a to f, so a semicolon in it cannot cut the
                     // value short.
                     QHttpServerResponse response =
                         page("Demo Bank", QString::fromUtf8(form(bank, orderId, scripted)));
                     // As a bank's session, which must never reach the app's disk.
                     response.setHeader("Set-Cookie", "bank-session=" + orderId.toUtf8().toHex() +
                                                          "; Max-Age=86400; Path=/");
                     return response;
                 });
    server.route("/pay/<arg>/<arg>/<arg>", QHttpServerRequest::Method::Post,
                 [this](const QString& bank, const QString& orderId, const QString& action,
                        const QHttpServerRequest& request) {
                     // An empty target also marks an unknown action. Both checks come before
                     // markPaid(), so a request with a wrong bank or action changes nothing.
                     const QString to = target(action);
                     if (!isBank(bank) || to.isEmpty())
                         return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
                     // Done before either kind of answer, so the order is already marked when the
                     // browser moves on.
                     if (action == QLatin1String("pay"))
                         mPayments.markPaid(orderId);
                     // The scripted form goes on by itself.
                     if (request.query().queryItemValue("answer") == QLatin1String("none"))
                         return QHttpServerResponse(QHttpServerResponder::StatusCode::NoContent);
                     return redirect(to);
                 });
    // The text is a pointer to a string literal, so the handler's copy stays valid after the loop.
    for (const auto& [path, text] : {std::pair{"/payment/success", "The payment went through."},
                                     std::pair{"/payment/fail", "The payment was declined."}}) {
        // A copy of the binding, as clang before 16 cannot capture a binding itself.
        server.route(
            path, QHttpServerRequest::Method::Get, [this, message = text](const QHttpServerRequest& request) {
                // A visit whose User-Agent lacks QtWebEngine counts as plain, as from an ordinary
                // HTTP client.
                mReturns.append({request.url(), request.value("User-Agent").contains("QtWebEngine")});
                return page("Demo Bank", QStringLiteral("<div class=\"card\">%1</div>").arg(message));
            });
    }
    server.route("/errors_ru.html", QHttpServerRequest::Method::Get, [] {
        return page("Demo Bank", "<div class=\"card\">The bank could not take the payment.</div>");
    });
}

QList<QUrl> BankPages::plainReturns() const
{
    QList<QUrl> plain;
    for (const Visit& visit : mReturns)
        if (!visit.byBrowser)
            plain.append(visit.url);
    return plain;
}

QString BankPages::target(const QString& action) const
{
    if (action == QLatin1String("pay"))
        return mPayments.successUrl();
    if (action == QLatin1String("decline"))
        return mPayments.failUrl();
    if (action == QLatin1String("error"))
        return ERROR_PAGE;
    return {};
}

QByteArray BankPages::form(const QString& bank, const QString& orderId, bool scripted) const
{
    // For order 17 at alfabank this is /pay/alfabank/17/, and the action is appended to it, as in
    // /pay/alfabank/17/decline. The bank needs no escaping, since the route has passed it through
    // isBank() first.
    const QString actions = "/pay/" + bank + "/" + orderId.toHtmlEscaped() + "/";
    QString buttons;
    // The actions double as button ids, which the style in page() selects by.
    for (const auto& [action, label] :
         {std::pair{"pay", "Pay"}, std::pair{"decline", "Decline"}, std::pair{"error", "Error"}}) {
        if (scripted)
            buttons += QStringLiteral("<button id=\"%1\" data-action=\"%2%1\" data-target=\"%3\" "
                                      "onclick=\"go(this)\">%4</button>")
                           .arg(action, actions, target(action).toHtmlEscaped(), label);
        else
            buttons += QStringLiteral("<form method=\"post\" action=\"%2%1\">"
                                      "<button id=\"%1\" type=\"submit\">%3</button></form>")
                           .arg(action, actions, label);
    }
    // With answer=none the server replies 204. Given the redirect, fetch would follow it in the
    // background and the address would be requested twice.
    const QString script =
        scripted ? QStringLiteral("<script>function go(button){fetch(button.dataset.action+'?answer=none',"
                                  "{method:'POST'}).then(function(){location.href=button.dataset.target;});}"
                                  "</script>")
                 : QString();
    return QStringLiteral(
               "<div class=\"card\"><div class=\"order\">Order \u2116%1</div>"
               "<label>Card number</label><div class=\"field\">4242 4242 4242 4242</div>"
               "<div class=\"row\"><div><label>Valid thru</label><div class=\"field\">12/30</div>"
               "</div><div><label>CVC</label><div class=\"field\">\u2022\u2022\u2022</div></div></div>"
               "%2</div>%3")
        .arg(orderId.toHtmlEscaped(), buttons, script)
        .toUtf8();
}

} // namespace demo
