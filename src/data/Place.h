#pragma once

#include "data/place/PlaceMenuData.h"
#include "data/place/PlaceQueries.h"
#include "data/place/PlaceSettings.h"
#include "data/place/PlaceTimeGrid.h"
#include "data/place/PlaceWorkTimes.h"

namespace app {

// The holder's settings and accounts, and the chosen account's menu data with its
// settings, queries, work times and time grid: one app-wide store, whose parts live in
// data/place/.
class Place : public PlaceSettings,
              public PlaceMenuData,
              public PlaceQueries,
              public PlaceWorkTimes,
              public PlaceTimeGrid
{
public:
    Place() = delete;

    // Back to the start of the run: no holder objects, accounts or menu data. For tests.
    static void reset();
};

} // namespace app
