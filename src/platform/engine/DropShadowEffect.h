#pragma once

#include "platform/engine/DropShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>

namespace platform {

// The drop shadow of a display object. Qt draws the shadow in device pixels, so the effect
// converts the points of its shadow with the stage's scale factor. Distance, blur and alpha
// are properties so that a tween can grow the shadow.
//
// Qt blurs the shadow again at every paint. This effect keeps the object with its shadow as
// one picture and paints that until the object's pixels or the shadow change: Qt keeps the
// object's own picture until the object or a child is updated, and only a new picture of the
// object (or a changed shadow) blurs again.
class DropShadowEffect : public QGraphicsDropShadowEffect
{
    Q_OBJECT
    Q_PROPERTY(qreal distance READ distance WRITE setDistance)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur)
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
public:
    // Pixels of blur radius per point of blur.
    static constexpr qreal BLUR_RADIUS_PER_UNIT = 3;

    explicit DropShadowEffect(const DropShadow& shadow, QObject* parent = nullptr);

    const DropShadow& shadow() const { return mShadow; }
    void setShadow(const DropShadow& shadow);
    void setDeviceScale(qreal scale);

    qreal distance() const { return mShadow.distance; }
    void setDistance(qreal distance);
    qreal blur() const { return mShadow.blur; }
    void setBlur(qreal blur);
    qreal alpha() const { return mShadow.alpha; }
    void setAlpha(qreal alpha);

    // How many times the shadow has been blurred: once per new picture of the object.
    int blurCount() const { return mBlurCount; }

protected:
    void draw(QPainter* painter) override;

private:
    void apply();
    // The object over its shadow, in device pixels, for the object's picture with that key.
    void castOnto(qint64 sourceKey, const QPoint& origin, const QSize& size, qreal pixelRatio);

    DropShadow mShadow;
    qreal mScale = 1;
    QImage mCast;
    qint64 mCastSourceKey = 0;
    int mBlurCount = 0;
};

} // namespace platform
