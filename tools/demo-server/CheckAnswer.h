#pragma once

#include "ApiCall.h"

#include <QJsonObject>

namespace demo {

// The data of the check ("orc_300") of the cart a "CreateCheck" call sends: every line and
// option charged at its own price, the basket their sum, a courier delivery of 150. What else
// the check offers comes from the holder's "check" (fixtures/holders/<holder>.json), else cash
// and card to the courier:
//   {"paysystems": [{"id", "name", "deliveries"}...], "warnings": [{"description", "deliveries"}...],
//    "isPointEnabled", "isPointRequired", "points": [store id...], "loyalty": {"id", "share"}}
// A "name" or "description" is a text, or texts by language (the call's "lang", else en_US); an
// entry with "deliveries" is offered for those kinds only. A signed-in guest may pay with points
// up to "share" of the basket, within their balance.
class CheckAnswer
{
public:
    static QJsonObject data(const ApiCall& call);
};

} // namespace demo
