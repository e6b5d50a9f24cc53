#pragma once

#include "ApiCall.h"

#include <QSet>

#include <functional>

namespace demo {

// The two banks' payment pages and saved cards ("AlfaBankService", "SberbankService"). An
// order can be paid until it is marked paid; its payment page lives under /pay/ of this server.
class PaymentService
{
public:
    explicit PaymentService(std::function<QString()> baseUrl) : mBaseUrl(std::move(baseUrl)) {}

    void install(HandlerBook& book);

    // The bank reports the order paid from now on.
    void markPaid(const QString& orderId) { mPaid.insert(orderId); }

    // The cards each bank keeps for a signed-in guest.
    static QJsonArray savedCards();

private:
    Answer paymentInfo(const QString& bank, const ApiCall& call) const;
    Answer paymentForm(const QString& bank, const ApiCall& call) const;

    std::function<QString()> mBaseUrl;
    QSet<QString> mPaid;
};

} // namespace demo
