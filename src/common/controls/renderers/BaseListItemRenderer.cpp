#include "common/controls/renderers/BaseListItemRenderer.h"

namespace common {

void BaseListItemRenderer::setSelected(bool selected)
{
    if (selected == _isSelected)
        return;
    _isSelected = selected;
    invalidate(Invalidation::Selected);
    dispatchEventWith(platform::Event::CHANGE);
}

void BaseListItemRenderer::draw()
{
    if (isInvalid(Invalidation::Data))
        commitData();
    updateChildrenLayout();
}

} // namespace common
