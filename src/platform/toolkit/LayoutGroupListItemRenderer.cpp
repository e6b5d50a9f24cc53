/*
 * Adds a selected state and a data step to a layout group.
 */
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {

StyleProviderSlot& LayoutGroupListItemRenderer::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

void LayoutGroupListItemRenderer::setSelected(bool selected)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    invalidate(Invalidation::Selected);
    dispatchEventWith(Event::CHANGE);
}

void LayoutGroupListItemRenderer::draw()
{
    // The children are filled before LayoutGroup::draw() measures them, so that the row's size
    // fits its new content.
    if (isInvalid(Invalidation::Data))
        commitData();
    LayoutGroup::draw();
}

} // namespace platform
