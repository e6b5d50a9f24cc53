/*
 * Looks up a slot by position, returning a pointer into the row's own list that must not outlive a
 * change to that list.
 */
#include "models/PickupSlotRow.h"

namespace app {

const PickupSlot* PickupSlotRow::slotAt(int position) const
{
    return position >= 0 && position < items.size() ? &items[position] : nullptr;
}

} // namespace app
