/*
 * Draws the touch ripple of one control and, for the two button kinds, a shadow that grows while
 * pressed. touchHandler() follows a single touch: it calls start() when the touch begins and
 * release() when it ends or another object claims it. start() adds a clip layer to the control and
 * grows an image borrowed from the shared Ripples in it; fadeOut() later returns the image and
 * removes the layer. mImage and mClip refer only to the newest ripple not yet fading, so older
 * ones can finish on their own.
 */
#include "platform/themekit/RippleEffect.h"

#include "platform/engine/DropShadowEffect.h"
#include "platform/engine/Image.h"
#include "platform/engine/TouchEvent.h"
#include "platform/engine/Tween.h"
#include "platform/themekit/RippleClip.h"
#include "platform/themekit/Ripples.h"
#include "platform/toolkit/ToggleButton.h"

namespace platform {

namespace {

// How much wider than the icon the ripple around a check's icon is.
constexpr qreal TOGGLE_RIPPLE_SCALE = 2.4;
// How much wider than the control the header-icon ripple is.
constexpr qreal HEADER_ICON_RIPPLE_SCALE = 1.5;
constexpr qreal SHADOW_ALPHA = 0.4;

// The button's face within its box: a 48 by 48 box gives 44 by 44, starting at (2, 1).
QRectF buttonInner(const QRectF& box)
{
    return box.adjusted(2, 1, -2, -3);
}

// The radius a circle around the point needs to cover the whole rectangle. For (10, 10) in a 40 by
// 40 rectangle it is the distance to the bottom right corner, about 42.4.
qreal farthestCorner(const QRectF& rect, const QPointF& point)
{
    qreal result = 0;
    for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        result = std::max(result, QLineF(point, corner).length());
    return result;
}

} // namespace

RippleEffect::RippleEffect(Control* control, RippleKind kind, Ripples* ripples)
    : QObject(control), mControl(control), mKind(kind), mRipples(ripples)
{
    // The effect is a QObject child of the control and is deleted with it.
    control->addEventListener(Event::TOUCH, this, &RippleEffect::touchHandler);
}

void RippleEffect::shapeClip(RippleClip* clip) const
{
    const QRectF box(QPointF(), mControl->size());
    clip->setSize(box.width(), box.height());
    switch (mKind) {
    case RippleKind::Button:
        clip->setClipRect(buttonInner(box));
        break;
    case RippleKind::ActionButton: {
        const QRectF inner = buttonInner(box);
        clip->setClipCircle(inner.center(), std::min(inner.width(), inner.height()) / 2);
        break;
    }
    case RippleKind::HeaderIcon:
        // The circle reaches beyond the control: a width of 48 gives a radius of 36.
        clip->setClipCircle(box.center(), box.width() * HEADER_ICON_RIPPLE_SCALE / 2);
        break;
    case RippleKind::ListItem:
        clip->setClipRect(box);
        break;
    case RippleKind::PrimaryQuiet:
        clip->setClipRect(box.adjusted(1, 1.5, -1, -0.5));
        break;
    case RippleKind::Tab:
        clip->setClipRect(box.adjusted(0, 2, 0, 0));
        break;
    case RippleKind::Toggle:
        clip->clearClip();
        break;
    }
}

void RippleEffect::touchHandler(TouchEvent& event)
{
    if (!mControl)
        return;
    if (event.phase() == TouchPhase::Began) {
        // A negative id means that no touch is being followed; a second finger is ignored until
        // the first one ends.
        if (mTouchId < 0 && mControl->isEnabled()) {
            mTouchId = event.id();
            start(event.location(mControl));
        }
        return;
    }
    if (event.id() != mTouchId)
        return;
    const DisplayObject* claimer = event.claimedBy();
    if (event.phase() == TouchPhase::Ended || (claimer && claimer != mControl)) {
        // A claimed touch, for example by a scrolling list, ends the ripple but keeps its id until
        // the finger lifts, so no other touch can start a ripple meanwhile.
        mTouchId = event.phase() == TouchPhase::Ended ? -1 : mTouchId;
        release();
    }
}

void RippleEffect::start(const QPointF& point)
{
    const Ripples::Pictures& pictures = mRipples ? mRipples->pictures() : Ripples::Pictures();
    const auto* toggle = qobject_cast<ToggleButton*>(mControl);
    Texture texture;
    switch (mKind) {
    case RippleKind::Button:
    case RippleKind::ActionButton:
    case RippleKind::ListItem:
        texture = pictures.base;
        break;
    case RippleKind::HeaderIcon:
    case RippleKind::Tab:
        texture = pictures.light;
        break;
    case RippleKind::PrimaryQuiet:
        texture = pictures.toggleOn;
        break;
    case RippleKind::Toggle:
        // Uses the selection as it is when the touch begins.
        texture = toggle && toggle->isSelected() ? pictures.toggleOn : pictures.toggleOff;
        break;
    }
    // Comes before the texture check, so the shadow grows even when there is no ripple picture.
    if (mKind == RippleKind::Button || mKind == RippleKind::ActionButton)
        growShadow(true);
    if (texture.isNull() || !mRipples)
        return;

    auto* clip = new RippleClip;
    shapeClip(clip);
    const QRectF box(QPointF(), mControl->size());
    QPointF centre = point;
    // Twice the farthest distance, so that the grown circle fills the clip from wherever the
    // finger is. The header icon and toggle kinds replace it, being centred on the control or its
    // icon.
    qreal diameter = 2 * farthestCorner(clip->clipPath().boundingRect(), point);
    if (mKind == RippleKind::HeaderIcon) {
        centre = box.center();
        diameter = box.width() * HEADER_ICON_RIPPLE_SCALE;
    } else if (mKind == RippleKind::Toggle) {
        const DisplayObject* icon = toggle ? toggle->defaultIcon() : nullptr;
        const QRectF iconBox = icon ? icon->bounds() : box;
        centre = iconBox.center();
        diameter = std::max(iconBox.width(), iconBox.height()) * TOGGLE_RIPPLE_SCALE;
    }
    // Index 1 puts the ripple just above the control's first raw child and below the rest; a
    // control without children gets it at 0.
    mControl->addRawChildAt(clip, std::min(1, mControl->numRawChildren()));

    Image* image = mRipples->take(texture);
    // A borrowed image may come back from an earlier fade with alpha 0 and its full size, so both
    // are reset.
    image->setAlpha(1);
    image->setSize(0, 0);
    image->setPos(centre);
    clip->addRawChildAt(image, 0);
    const QPointer<Image> guard = image;
    // The size grows from the top left corner, so each update moves the image back around the
    // centre: at 60 by 60 around (24, 23) it sits at (-6, -7).
    Tween::to(image, Ripples::GROW_DURATION, {{"width", diameter}, {"height", diameter}},
              {.easing = QEasingCurve::OutCubic, .onUpdate = [guard, centre] {
                   if (guard)
                       guard->setPos(centre - QPointF(guard->width() / 2, guard->height() / 2));
               }});
    // Fades the previous ripple, if one is still held. It must run before the members take the new
    // ripple, or it would fade that one instead.
    fadeOut();
    mClip = clip;
    mImage = image;
}

void RippleEffect::release()
{
    // Also after a restyle in the touch took the control to a kind without the shadow.
    growShadow(false);
    fadeOut();
}

void RippleEffect::fadeOut()
{
    if (!mImage)
        return;
    const QPointer<Image> image = mImage;
    const QPointer<RippleClip> clip = mClip;
    const QPointer<Ripples> ripples = mRipples;
    // Cleared before the fade starts, so a repeated release finds nothing to fade, and the
    // callback works on its own guarded copies.
    mImage = nullptr;
    mClip = nullptr;
    Tween::to(image, Ripples::FADE_DURATION, {{"alpha", 0}}, {.onComplete = [image, clip, ripples] {
                  // The image is returned before its parent clip is removed, so that it doesn't go
                  // with the clip.
                  if (ripples && image)
                      ripples->give(image);
                  if (clip)
                      clip->removeFromParent(true);
              }});
}

void RippleEffect::growShadow(bool grow)
{
    // A control that already has a shadow of its own keeps it: mShadowIsOurs stays false and the
    // check below leaves it untouched.
    if (grow && !mControl->dropShadowEffect()) {
        mControl->setDropShadow(
            DropShadow{.distance = 0, .angle = M_PI / 2, .alpha = SHADOW_ALPHA, .blur = 0});
        mShadowIsOurs = true;
    }
    DropShadowEffect* effect = mControl->dropShadowEffect();
    if (!mShadowIsOurs || !effect)
        return;
    const qreal to = grow ? Ripples::PRESSED_SHADOW : 0;
    TweenOptions options{.easing = QEasingCurve::OutCubic, .owner = mControl};
    // Once shrunk, the shadow is removed and the flag reset, so the next press creates it afresh.
    if (!grow)
        options.onComplete = [self = QPointer<RippleEffect>(this)] {
            if (self && self->mControl && self->mShadowIsOurs) {
                self->mControl->setDropShadow(std::nullopt);
                self->mShadowIsOurs = false;
            }
        };
    Tween::to(effect, grow ? Ripples::GROW_DURATION : Ripples::FADE_DURATION,
              {{"distance", to}, {"blur", to}}, options);
}

} // namespace platform
