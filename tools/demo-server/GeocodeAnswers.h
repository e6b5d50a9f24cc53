#pragma once

#include "ApiCall.h"

#include <QJsonArray>

namespace demo {

// The places found for a typed delivery address ("PolygonService"/"Geocode"). An address that
// fixtures/geocode/addresses.json lists gets the results listed there (none for []), or
// "ps301" where it says "refused". Any other address ends in the house after the last ", ": no
// house finds nothing ("ps301"); a house with a block ("7к2", "7/2") finds the building's three
// blocks on one spot; any other house finds that house three times along the street. All of
// those lie in the centre of Moscow.
class GeocodeAnswers
{
public:
    void install(HandlerBook& book);

    static Answer answer(const QString& address);
    // The places of an address that the list does not name.
    static QJsonArray results(const QString& address);
};

} // namespace demo
