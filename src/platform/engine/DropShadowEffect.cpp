#include "platform/engine/DropShadowEffect.h"

#include <QCache>
#include <QPainter>

#include <optional>

namespace platform {

namespace {

int blurs = 0;

// What a shared shadow depends on: the picture's size, where the object lies in it and the
// shadow's look.
struct ShadowKey
{
    QSize size;
    QRect body;
    QPointF offset;
    qreal radius;
    QRgb color;
    qreal pixelRatio;

    bool operator==(const ShadowKey&) const = default;
};

size_t qHash(const ShadowKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.size.width(), key.size.height(), key.body.x(), key.body.y(), key.body.width(),
                      key.body.height(), key.offset.x(), key.offset.y(), key.radius, key.color,
                      key.pixelRatio);
}

// A handful of bar and card sizes are in use at a time; the cost is in bytes.
constexpr qsizetype SHARED_BYTES = 16 * 1024 * 1024;

QCache<ShadowKey, QImage>& sharedShadows()
{
    static QCache<ShadowKey, QImage> cache(SHARED_BYTES);
    return cache;
}

// The rectangle of the picture's pixels when they are exactly one opaque rectangle on a
// transparent ground.
std::optional<QRect> opaqueBody(const QImage& picture)
{
    const QImage pixels = picture.format() == QImage::Format_ARGB32_Premultiplied
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QRect body;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0)
                continue;
            if (alpha != 255 || (last >= 0 && last != x - 1))
                return std::nullopt;
            if (first < 0)
                first = x;
            last = x;
        }
        if (first < 0)
            continue;
        const QRect line(first, y, last - first + 1, 1);
        if (body.isNull())
            body = line;
        else if (line.left() != body.left() || line.right() != body.right() || y != body.bottom() + 1)
            return std::nullopt;
        else
            body.setBottom(y);
    }
    if (body.isNull())
        return std::nullopt;
    return body;
}

} // namespace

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

int DropShadowEffect::blurCount()
{
    return blurs;
}

void DropShadowEffect::apply()
{
    const qreal pixels = mShadow.distance * mScale;
    setOffset(std::cos(mShadow.angle) * pixels, std::sin(mShadow.angle) * pixels);
    setBlurRadius(std::max<qreal>(0, mShadow.blur * BLUR_RADIUS_PER_UNIT * mScale));
    QColor color = QColor::fromRgb(mShadow.color);
    color.setAlphaF(float(std::clamp<qreal>(mShadow.alpha, 0, 1)));
    setColor(color);
    mSourceKey = 0;
    mPicture = QImage();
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
    if (source.cacheKey() != mSourceKey) {
        const std::optional<QRect> body = opaqueBody(source.toImage());
        mPictureIsShadowAlone = body.has_value();
        mPicture = body ? sharedShadow(source, origin, *body) : cast(source, origin);
        mSourceKey = source.cacheKey();
    }
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(origin, mPicture);
    if (mPictureIsShadowAlone)
        painter->drawPixmap(origin, source);
    painter->setWorldTransform(world);
}

QImage DropShadowEffect::cast(const QPixmap& source, const QPoint& origin)
{
    QImage picture(source.size(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(source.devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Qt's shadow paints at device positions with no world transform: the view moves the
    // object's corner to the picture's.
    const QRect logical(QPoint(0, 0), source.size());
    painter.setWindow(logical);
    painter.setViewport(logical.translated(-origin));
    QGraphicsDropShadowEffect::draw(&painter);
    ++blurs;
    return picture;
}

QImage DropShadowEffect::sharedShadow(const QPixmap& source, const QPoint& origin, const QRect& body)
{
    const ShadowKey key{source.size(), body,           offset(),
                        blurRadius(),  color().rgba(), source.devicePixelRatio()};
    if (const QImage* shadow = sharedShadows().object(key))
        return *shadow;
    // Under the opaque body the shadow never shows: what is left of the cast beside it is the
    // shadow alone.
    QImage shadow = cast(source, origin);
    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRectF(QPointF(body.topLeft()) / shadow.devicePixelRatio(),
                            QSizeF(body.size()) / shadow.devicePixelRatio()),
                     Qt::transparent);
    painter.end();
    sharedShadows().insert(key, new QImage(shadow), shadow.sizeInBytes());
    return shadow;
}

} // namespace platform
