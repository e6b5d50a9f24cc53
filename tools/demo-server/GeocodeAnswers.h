#pragma once

#include "ApiCall.h"

#include <QJsonArray>

namespace demo {

// The places found for a typed delivery address ("PolygonService"/"Geocode"), whose "address"
// ends in the house after the last ", ": no house finds nothing ("ps301"); a house with a block
// ("7к2", "7/2") finds the building's three blocks on one spot; any other house finds that
// house three times along the street. All of them lie in the centre of Moscow.
class GeocodeAnswers
{
public:
    void install(HandlerBook& book);

    static QJsonArray results(const QString& address);
};

} // namespace demo
