#pragma once

#include "platform/engine/DropShadow.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>

namespace platform {

// The drop shadow of a display object. Qt draws the shadow in device pixels, so the effect
// converts the points of its shadow with the stage's scale factor. Distance, blur and alpha
// are properties so that a tween can grow the shadow.
//
// Qt blurs the shadow again at every paint. This effect keeps what it blurred until the
// object's pixels or the shadow change (Qt keeps the object's own picture until the object or
// a child is updated). The shadow of an object that is one opaque rectangle (a bar, a card)
// depends on nothing but the rectangle's size and the shadow, so such shadows are shared by
// every object of that size: a new screen's app bar casts the shadow the last one blurred.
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

    // How many shadows all effects have blurred so far.
    static int blurCount();

protected:
    void draw(QPainter* painter) override;

private:
    void apply();
    // The object over its shadow, as Qt paints them, in a picture of the source's size.
    QImage cast(const QPixmap& source, const QPoint& origin);
    // The shadow alone of an object that is one opaque rectangle, shared among such objects.
    QImage sharedShadow(const QPixmap& source, const QPoint& origin, const QRect& body);

    DropShadow mShadow;
    qreal mScale = 1;
    qint64 mSourceKey = 0;
    // Either the object over its shadow, or the shadow alone, painted under the object.
    QImage mPicture;
    bool mPictureIsShadowAlone = false;
};

} // namespace platform
