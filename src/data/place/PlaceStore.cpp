#include "data/place/PlaceStore.h"

namespace app {

PlaceStore& PlaceStore::instance()
{
    static PlaceStore store;
    return store;
}

} // namespace app
