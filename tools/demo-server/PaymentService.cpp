/*
 * Plays both banks' payment calls with one set of handlers, where the bank's service name picks
 * the answer codes and the form's path. The only state of an order is whether its id is in mPaid,
 * which markPaid fills; orders are not looked up, so an unknown id counts as unpaid. paymentInfo,
 * paymentForm and changePaySystem all decide by that set. The form options change only the
 * addresses that are handed out.
 */
#include "PaymentService.h"

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>

namespace demo {

namespace {

const QString ALFABANK = QStringLiteral("AlfaBankService");
const QString SBERBANK = QStringLiteral("SberbankService");

// "alfabank" or "sberbank": in the answers' codes and the payment page's address.
QString nameOf(const QString& bank)
{
    // Any name other than SBERBANK gives "alfabank", so a third bank would need its own case here.
    return bank == SBERBANK ? QStringLiteral("sberbank") : QStringLiteral("alfabank");
}

QString prefixOf(const QString& bank)
{
    // With the number a caller adds, SBERBANK and "101" make "ps_sberbank_101".
    return "ps_" + nameOf(bank) + "_";
}

QString orderIdOf(const ApiCall& call)
{
    // An id sent as 1001 or "1001" gives the same text, which mPaid needs to match it. A missing
    // id gives an empty text, which the callers refuse.
    return call.data.value("orderId").toVariant().toString();
}

} // namespace

void PaymentService::install(HandlerBook& book)
{
    // Each handler captures its own copy of bank, because the loop's list is gone by the time a
    // call arrives.
    for (const QString& bank : {ALFABANK, SBERBANK}) {
        book.add(bank, "GetPaymentInfo",
                 [this, bank](const ApiCall& call) { return paymentInfo(bank, call); });
        book.add(bank, "GetPaymentForm",
                 [this, bank](const ApiCall& call) { return paymentForm(bank, call); });
    }
    // Registering an order at the bank with a saved card leads to the same form.
    book.add(SBERBANK, "RegistrationOrder",
             [this](const ApiCall& call) { return paymentForm(SBERBANK, call); });
    book.add("PaymentService", "ChangePaySystem",
             [this](const ApiCall& call) { return changePaySystem(call); });
    // Both banks give the same cards, but under different keys, "bindings" and "items". A guest
    // who is not signed in gets the success code with an empty list.
    book.add(ALFABANK, "GetBindings", [](const ApiCall& call) {
        return Answer::reply("ps_alfabank_700",
                             QJsonObject{{"bindings", call.signedIn() ? savedCards() : QJsonArray{}}});
    });
    book.add(SBERBANK, "GetSavedCards", [](const ApiCall& call) {
        return Answer::reply("ps_sberbank_800",
                             QJsonObject{{"items", call.signedIn() ? savedCards() : QJsonArray{}}});
    });
}

QJsonArray PaymentService::savedCards()
{
    return {QJsonObject{{"id", "card-4242"}, {"name", "VISA **** 4242"}},
            QJsonObject{{"id", "card-0005"}, {"name", "MIR **** 0005"}}};
}

Answer PaymentService::paymentInfo(const QString& bank, const ApiCall& call) const
{
    const QString orderId = orderIdOf(call);
    if (orderId.isEmpty())
        return Answer::reply(prefixOf(bank) + "101");
    if (mPaid.contains(orderId))
        return Answer::reply(prefixOf(bank) + "100", QJsonObject{{"can_pay", false}, {"status", 0}});
    return Answer::reply(prefixOf(bank) + "100", QJsonObject{{"can_pay", true}});
}

QString PaymentService::formUrl(const QString& bankName, const QString& orderId) const
{
    QUrl form(mBaseUrl() + "/pay/" + bankName + "/" + orderId);
    QUrlQuery query;
    if (mForm.scripted)
        query.addQueryItem("via", "script");
    // Encoding the whole address keeps its own separators from being read as part of the form's
    // query: "/payment/success" becomes "%2Fpayment%2Fsuccess".
    if (mForm.returnUrl)
        query.addQueryItem("returnUrl", QString::fromLatin1(QUrl::toPercentEncoding(successUrl())));
    form.setQuery(query);
    return form.toString(QUrl::FullyEncoded);
}

Answer PaymentService::paymentForm(const QString& bank, const ApiCall& call) const
{
    const QString orderId = orderIdOf(call);
    if (orderId.isEmpty() || mPaid.contains(orderId))
        return Answer::reply(prefixOf(bank) + "601");
    // emptyAddresses blanks only these two values. The form address is still given and may carry
    // its "returnUrl".
    return Answer::reply(prefixOf(bank) + "600",
                         QJsonObject{{"formUrl", formUrl(nameOf(bank), orderId)},
                                     {"successUrl", mForm.emptyAddresses ? QString("") : successUrl()},
                                     {"failUrl", mForm.emptyAddresses ? QString("") : failUrl()}});
}

Answer PaymentService::changePaySystem(const ApiCall& call) const
{
    const QString orderId = orderIdOf(call);
    // Refuses in the same two cases as paymentForm. The switch is not recorded, so paymentInfo
    // answers as before.
    return Answer::reply(orderId.isEmpty() || mPaid.contains(orderId) ? "ps_301" : "ps_300");
}

} // namespace demo
