#include "platform/toolkit/Label.h"

#include "platform/engine/Stage.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

namespace {
// Room around the text's box for glyphs that reach past it.
constexpr qreal OVERHANG = 1;
constexpr qreal UNBOUNDED = 1e6;
} // namespace

StyleProviderSlot& Label::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Label::Label(const QString& text) : mText(text)
{
    setFlag(ItemHasNoContents, false);
}

void Label::setText(const QString& text)
{
    if (text == mText && text.isNull() == mText.isNull())
        return;
    mText = text;
    invalidate(Invalidation::Data);
}

void Label::setTextFormat(const TextFormat& format)
{
    if (format == mFormat)
        return;
    mFormat = format;
    invalidate(Invalidation::Styles);
}

void Label::setWordWrap(bool wrap)
{
    if (wrap == mWordWrap)
        return;
    mWordWrap = wrap;
    invalidate(Invalidation::Styles);
}

int Label::textFlags() const
{
    return int(mFormat.alignment()) | (mWordWrap ? Qt::TextWordWrap : 0);
}

void Label::draw()
{
    if (isInvalid(Invalidation::Data | Invalidation::Styles | Invalidation::Size))
        layoutText();
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());
}

void Label::layoutText()
{
    const QFontMetricsF metrics(mFormat.font());
    const qreal sidePaddings = paddings().left() + paddings().right();
    const qreal upDownPaddings = paddings().top() + paddings().bottom();
    const qreal widthLimit = std::isnan(explicitWidth()) ? maxWidth() : explicitWidth();
    const qreal wrapWidth =
        mWordWrap && std::isfinite(widthLimit) ? std::max<qreal>(1, widthLimit - sidePaddings) : UNBOUNDED;
    QSizeF textSize(0, metrics.height());
    if (!mText.isEmpty())
        textSize = metrics
                       .boundingRect(QRectF(0, 0, wrapWidth, UNBOUNDED),
                                     textFlags() & ~Qt::AlignVertical_Mask, mText)
                       .size();
    saveMeasurements(std::ceil(textSize.width()) + sidePaddings,
                     std::ceil(textSize.height()) + upDownPaddings);

    const QRectF box = contentBox();
    mTextRect = mText.isEmpty() ? QRectF(box.topLeft(), QSizeF(0, textSize.height()))
                                : metrics.boundingRect(box, textFlags(), mText);
    mPictureScale = 0;
    update();
}

void Label::scaleFactorChanged()
{
    Control::scaleFactorChanged();
    mPictureScale = 0;
    update();
}

void Label::renderPicture(qreal scale)
{
    mPictureScale = scale;
    mPictureRect = mTextRect.adjusted(-OVERHANG, -OVERHANG, OVERHANG, OVERHANG);
    const QSize pixels(int(std::ceil(mPictureRect.width() * scale)),
                       int(std::ceil(mPictureRect.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(-mPictureRect.topLeft());
    painter.setFont(mFormat.font());
    painter.setPen(QColor::fromRgb(mFormat.color));
    painter.setClipRect(QRectF(QPointF(), size()));
    painter.drawText(contentBox(), textFlags(), mText);
    painter.end();
    mPicture = QPixmap::fromImage(std::move(image));
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mText.isEmpty() || !isInitialized())
        return;
    const qreal scale = stage() ? stage()->scaleFactor() : 1;
    if (mPictureScale != scale)
        renderPicture(scale);
    const QTransform device = painter->deviceTransform();
    const bool pixelAligned = device.type() <= QTransform::TxScale && qFuzzyCompare(device.m11(), scale) &&
                              qFuzzyCompare(device.m22(), scale);
    if (!pixelAligned) {
        painter->drawPixmap(mPictureRect, mPicture, QRectF(mPicture.rect()));
        return;
    }
    // One device pixel per picture pixel at a whole pixel: the cheapest and crispest way to
    // show it. The world transform is set so that the device transform is that translation.
    const QPointF origin = device.map(mPictureRect.topLeft());
    const QTransform toDevice = painter->worldTransform().inverted() * device;
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(std::round(origin.x()), std::round(origin.y())) *
                               toDevice.inverted());
    painter->drawPixmap(QPointF(0, 0), mPicture);
    painter->restore();
}

} // namespace platform
