#pragma once

#include "platform/themekit/RippleKind.h"

#include <QObject>
#include <QPointer>

namespace platform {

class Control;
class Image;
class RippleClip;
class Ripples;
class TouchEvent;

// One control's ripple: it grows from a touch that begins on the enabled control and fades
// when the touch ends or becomes a drag. It belongs to its control.
class RippleEffect : public QObject
{
    Q_OBJECT
public:
    RippleEffect(Control* control, RippleKind kind, Ripples* ripples);

    RippleKind kind() const { return mKind; }
    // A restyled control takes its new style's ripple from the next touch on.
    void setKind(RippleKind kind) { mKind = kind; }
    // Where the ripple of a control of this size is drawn, and from where it grows.
    void shapeClip(RippleClip* clip) const;

private:
    void touchHandler(TouchEvent& event);
    void start(const QPointF& point);
    void release();
    void fadeOut();
    void growShadow(bool grow);

    QPointer<Control> mControl;
    RippleKind mKind;
    QPointer<Ripples> mRipples;
    QPointer<RippleClip> mClip;
    QPointer<Image> mImage;
    int mTouchId = -1;
    bool mShadowIsOurs = false;
};

} // namespace platform
