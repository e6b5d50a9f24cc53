#include "platform/engine/DropShadowEffect.h"

#include <QPainter>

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

void DropShadowEffect::draw(QPainter* painter)
{
    if (blurRadius() <= 0 && offset().isNull()) {
        drawSource(painter);
        return;
    }
    // The same source pixmap Qt's own drawing takes, in device pixels; Qt keeps it until the
    // object changes.
    QPoint origin;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &origin, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    if (mShadowed.isNull() || source.cacheKey() != mSourceKey) {
        mShadowed = QPixmap(source.size());
        mShadowed.setDevicePixelRatio(source.devicePixelRatio());
        mShadowed.fill(Qt::transparent);
        QPainter shadowPainter(&mShadowed);
        // Qt draws at the source's device position; the window moves that to the corner.
        shadowPainter.setWindow(QRect(origin, mShadowed.deviceIndependentSize().toSize()));
        QGraphicsDropShadowEffect::draw(&shadowPainter);
        mSourceKey = source.cacheKey();
    }
    const QTransform kept = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(origin, mShadowed);
    painter->setWorldTransform(kept);
}

void DropShadowEffect::apply()
{
    mShadowed = QPixmap();
    const qreal pixels = mShadow.distance * mScale;
    setOffset(std::cos(mShadow.angle) * pixels, std::sin(mShadow.angle) * pixels);
    setBlurRadius(std::max<qreal>(0, mShadow.blur * BLUR_RADIUS_PER_UNIT * mScale));
    QColor color = QColor::fromRgb(mShadow.color);
    color.setAlphaF(float(std::clamp<qreal>(mShadow.alpha, 0, 1)));
    setColor(color);
}

} // namespace platform
