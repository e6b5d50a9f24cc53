#pragma once

#include "platform/engine/DisplayObject.h"

#include <QPainterPath>

namespace platform {

// The layer a ripple is drawn in, clipped to a rectangle or a circle. It takes no touches and
// no part in layouts.
class RippleClip : public DisplayObject
{
    Q_OBJECT
public:
    RippleClip();

    const QPainterPath& clipPath() const { return mPath; }
    void setClipRect(const QRectF& rect);
    void setClipCircle(const QPointF& centre, qreal radius);
    // Nothing is clipped.
    void clearClip();

    QPainterPath shape() const override;

private:
    QPainterPath mPath;
};

} // namespace platform
