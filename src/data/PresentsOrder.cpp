/*
 * Sorts presents by lPrice, highest first, and drops those without an id; ofPlace applies this to
 * the place's presents.
 */
#include "data/PresentsOrder.h"

#include "data/Place.h"

#include <algorithm>

namespace app {

QList<ProductObject> PresentsOrder::sorted(QList<ProductObject> presents)
{
    presents.removeIf([](const ProductObject& present) { return present.id.isEmpty(); });
    // Stable, so presents of equal lPrice keep their given order.
    std::stable_sort(presents.begin(), presents.end(),
                     [](const ProductObject& a, const ProductObject& b) { return a.lPrice > b.lPrice; });
    return presents;
}

QList<ProductObject> PresentsOrder::ofPlace()
{
    return sorted(Place::presents());
}

} // namespace app
