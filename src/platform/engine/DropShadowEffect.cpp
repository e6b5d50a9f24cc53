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

void DropShadowEffect::apply()
{
    const qreal pixels = mShadow.distance * mScale;
    setOffset(std::cos(mShadow.angle) * pixels, std::sin(mShadow.angle) * pixels);
    setBlurRadius(std::max<qreal>(0, mShadow.blur * BLUR_RADIUS_PER_UNIT * mScale));
    QColor color = QColor::fromRgb(mShadow.color);
    color.setAlphaF(float(std::clamp<qreal>(mShadow.alpha, 0, 1)));
    setColor(color);
    mCastSourceKey = 0;
    mCast = QImage();
}

void DropShadowEffect::draw(QPainter* painter)
{
    if (blurRadius() <= 0 && offset().isNull()) {
        drawSource(painter);
        return;
    }
    // The same picture of the object Qt's shadow is cast from; Qt keeps it between paints.
    QPoint origin;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &origin, PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    if (source.cacheKey() != mCastSourceKey)
        castOnto(source.cacheKey(), origin, source.size(), source.devicePixelRatio());
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(origin, mCast);
    painter->setWorldTransform(world);
}

void DropShadowEffect::castOnto(qint64 sourceKey, const QPoint& origin, const QSize& size, qreal pixelRatio)
{
    mCast = QImage(size, QImage::Format_ARGB32_Premultiplied);
    mCast.setDevicePixelRatio(pixelRatio);
    mCast.fill(Qt::transparent);
    QPainter painter(&mCast);
    // Qt's shadow paints at device positions with no world transform: the view moves the
    // object's corner to the picture's.
    const QRect logical(QPoint(0, 0), size);
    painter.setWindow(logical);
    painter.setViewport(logical.translated(-origin));
    QGraphicsDropShadowEffect::draw(&painter);
    mCastSourceKey = sourceKey;
    ++mBlurCount;
}

} // namespace platform
