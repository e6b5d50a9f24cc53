/*
 * Holds the clip outline as one path, which shape() hands out and the setters replace as a whole,
 * switching child clipping on or off to match.
 */
#include "platform/themekit/RippleClip.h"

namespace platform {

RippleClip::RippleClip()
{
    setTouchable(false);
    setIncludeInLayout(false);
}

void RippleClip::setClipRect(const QRectF& rect)
{
    // Qt must hear of a geometry change before the shape changes, so this comes ahead of the new
    // path.
    prepareGeometryChange();
    mPath = QPainterPath();
    mPath.addRect(rect);
    setClipsChildren(true);
}

void RippleClip::setClipCircle(const QPointF& centre, qreal radius)
{
    prepareGeometryChange();
    mPath = QPainterPath();
    mPath.addEllipse(centre, radius, radius);
    setClipsChildren(true);
}

void RippleClip::clearClip()
{
    mPath = QPainterPath();
    setClipsChildren(false);
}

QPainterPath RippleClip::shape() const
{
    return mPath;
}

} // namespace platform
