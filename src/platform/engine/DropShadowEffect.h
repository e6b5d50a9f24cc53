#pragma once

#include "platform/engine/DropShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QPixmap>

namespace platform {

// The drop shadow of a display object. Qt draws the shadow in device pixels, so the effect
// converts the points of its shadow with the stage's scale factor. Distance, blur and alpha
// are properties so that a tween can grow the shadow. The object with its shadow is kept
// until the object's picture or the shadow changes: Qt would blur again at every paint.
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

protected:
    void draw(QPainter* painter) override;

private:
    void apply();

    DropShadow mShadow;
    qreal mScale = 1;
    QPixmap mShadowed;
    qint64 mSourceKey = 0;
};

} // namespace platform
