#pragma once

#include "ApiCall.h"

#include <QSet>

#include <functional>

namespace demo {

// The two banks' payment calls and saved cards ("AlfaBankService", "SberbankService") and the
// switch of an order to cash ("PaymentService"). An order can be paid until it is paid: on its
// bank form (BankPages) or by markPaid. The payment state says "can_pay" before and status 0
// after; the form address and its return addresses come from this server.
class PaymentService
{
public:
    // What GetPaymentForm gives: the form's buttons reach their addresses by a redirect, or by
    // the page's script; the form address may carry the success address as "returnUrl"; the
    // success and fail addresses may be left empty.
    struct FormOptions
    {
        bool scripted = false;
        bool returnUrl = false;
        bool emptyAddresses = false;
    };

    explicit PaymentService(std::function<QString()> baseUrl) : mBaseUrl(std::move(baseUrl)) {}

    void install(HandlerBook& book);

    // The bank reports the order paid from now on.
    void markPaid(const QString& orderId) { mPaid.insert(orderId); }
    bool isPaid(const QString& orderId) const { return mPaid.contains(orderId); }
    void setFormOptions(const FormOptions& options) { mForm = options; }

    // The bank's form of the order, and the addresses it returns the guest to.
    QString formUrl(const QString& bankName, const QString& orderId) const;
    QString successUrl() const { return mBaseUrl() + "/payment/success"; }
    QString failUrl() const { return mBaseUrl() + "/payment/fail"; }

    // The cards each bank keeps for a signed-in guest.
    static QJsonArray savedCards();

private:
    Answer paymentInfo(const QString& bank, const ApiCall& call) const;
    Answer paymentForm(const QString& bank, const ApiCall& call) const;
    Answer changePaySystem(const ApiCall& call) const;

    std::function<QString()> mBaseUrl;
    QSet<QString> mPaid;
    FormOptions mForm;
};

} // namespace demo
