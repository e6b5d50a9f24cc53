#pragma once

#include <QList>
#include <QUrl>

class QHttpServer;

namespace demo {

class PaymentService;

// The banks' pages a payment goes through, as a web view sees them:
// - GET /pay/<bank>/<order>: the bank's form with a Pay, a Decline and an Error button. They
//   post to /pay/<bank>/<order>/<pay|decline|error>, which answers with a redirect to the
//   success address, the fail address or the bank's error page "/errors_ru.html?error=
//   payment.errors"; Pay first marks the order paid. With "via=script" in the form's address
//   the buttons post in the background and then go there by script.
// - GET /payment/success, /payment/fail: the return addresses; every visit is kept, with
//   whether a web engine made it (its user agent says so) or a plain request.
// - GET /errors_ru.html: the bank's error page.
class BankPages
{
public:
    struct Visit
    {
        QUrl url;
        bool byBrowser = false;
    };

    explicit BankPages(PaymentService& payments) : mPayments(payments) {}

    void install(QHttpServer& server);

    // Every visit of the success and fail addresses, with the query, in order.
    const QList<Visit>& returns() const { return mReturns; }
    // The addresses of the visits that no web engine made.
    QList<QUrl> plainReturns() const;

private:
    QByteArray form(const QString& bank, const QString& orderId, bool scripted) const;
    // Where a button of the form leads; empty for an unknown action.
    QString target(const QString& action) const;

    PaymentService& mPayments;
    QList<Visit> mReturns;
};

} // namespace demo
