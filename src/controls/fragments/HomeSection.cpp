/*
 * Builds a section once, on its first initialisation, and refreshes it again whenever it becomes
 * visible.
 */
#include "controls/fragments/HomeSection.h"

namespace app {

HomeSection::HomeSection(qreal width)
{
    setWidth(width);
}

void HomeSection::initialize()
{
    build();
    // Set before commitData(), since a section's refresh may return early while isBuilt() is
    // false.
    mBuilt = true;
    commitData();
}

QVariant HomeSection::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const QVariant result = Control::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.toBool())
        commitData();
    return result;
}

} // namespace app
