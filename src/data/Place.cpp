/*
 * Resets all parts together by assigning a fresh PlaceStore over the shared one.
 */
#include "data/Place.h"

#include "data/place/PlaceStore.h"

namespace app {

void Place::reset()
{
    PlaceStore::instance() = PlaceStore();
}

} // namespace app
