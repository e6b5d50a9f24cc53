#include "platform/engine/DropShadowEffect.h"

namespace platform {

DropShadowEffect::DropShadowEffect(const DropShadow& shadow, QObject* parent)
    : QGraphicsDropShadowEffect(parent), mShadow(shadow)
{
    apply();
}

void DropShadowEffect::setShadow(const DropShadow& shadow)
{
    mShadow = shadow;
    apply();
}

void DropShadowEffect::setDeviceScale(qreal scale)
{
    mScale = scale > 0 ? scale : 1;
    apply();
}

void DropShadowEffect::setDistance(qreal distance)
{
    mShadow.distance = distance;
    apply();
}

void DropShadowEffect::setBlur(qreal blur)
{
    mShadow.blur = blur;
    apply();
}

void DropShadowEffect::setAlpha(qreal alpha)
{
    mShadow.alpha = alpha;
    apply();
}

void DropShadowEffect::apply()
{
    const qreal pixels = mShadow.distance * mScale;
    setOffset(std::cos(mShadow.angle) * pixels, std::sin(mShadow.angle) * pixels);
    setBlurRadius(std::max<qreal>(0, mShadow.blur * BLUR_RADIUS_PER_UNIT * mScale));
    QColor color = QColor::fromRgb(mShadow.color);
    color.setAlphaF(float(std::clamp<qreal>(mShadow.alpha, 0, 1)));
    setColor(color);
}

} // namespace platform
