#pragma once

#include "ApiCall.h"

#include <QJsonArray>

namespace demo {

// The points of a signed-in guest ("LoyaltyController"). GetTransactions answers the balance of
// the guest's profile ("loyalties", 0 without; for a call without a signed-in guest 0 and no
// history) and, for a holder whose "loyalty" names a "history" count
// (fixtures/holders/<holder>.json), that many transactions: every kind of the app's icons and
// one it does not know (3, without a description), spent points taken, the others added with
// or without an operation, one id given twice, dates out of order. A promo or QR code is
// accepted as "OK" ("loc_1000"); "E1" to "E6" give the six refusals ("loc_1001" to
// "loc_1006"), any other code "loc_1001".
class LoyaltyService
{
public:
    static constexpr int UNKNOWN_TYPE = 3;

    void install(HandlerBook& book);

    // The history of that many transactions, in the order the server sends it.
    static QJsonArray history(int count);

private:
    static Answer getTransactions(const ApiCall& call);
    static Answer createTransactionForPromocode(const ApiCall& call);
};

} // namespace demo
