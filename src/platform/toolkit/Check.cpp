/*
 * Sets a toggle button up as a check box and widens its touch area to a minimum size.
 */
#include "platform/toolkit/Check.h"

namespace platform {

StyleProviderSlot& Check::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Check::Check(const QString& label) : ToggleButton(label)
{
    setHorizontalAlign(HorizontalAlign::Left);
}

DisplayObject* Check::hitTest(const QPointF& point)
{
    if (!isTouchable() || !isVisible())
        return nullptr;
    // A 20 by 20 box with a 44 by 44 minimum takes touches from -12 to 32 on both axes.
    const qreal touchWidth = std::max(width(), mMinTouchSize.width());
    const qreal touchHeight = std::max(height(), mMinTouchSize.height());
    const QRectF area((width() - touchWidth) / 2, (height() - touchHeight) / 2, touchWidth, touchHeight);
    return area.contains(point) ? this : nullptr;
}

} // namespace platform
