/*
 * Turns a range, a page size and a value into a thumb rectangle along the right or bottom edge.
 * Each setter and each resize recomputes it from the stored numbers, so calls may come in any
 * order.
 */
#include "platform/toolkit/SimpleScrollBar.h"

#include "platform/engine/Image.h"

namespace platform {

SimpleScrollBar::SimpleScrollBar(Qt::Orientation direction) : mDirection(direction), mThumb(new Image)
{
    setTouchable(false);
    setIncludeInLayout(false);
    addRawChildAt(mThumb, 0);
    layoutThumb();
}

void SimpleScrollBar::setThumb(const Texture& texture, const std::optional<QRectF>& grid, qreal thickness)
{
    mThumb->setTexture(texture);
    mThumb->setScale9Grid(grid);
    mThumb->setTouchable(false);
    mThickness = thickness;
    layoutThumb();
}

void SimpleScrollBar::setRange(qreal maximum, qreal page)
{
    mMaximum = std::max<qreal>(0, maximum);
    mPage = std::max<qreal>(0, page);
    layoutThumb();
}

void SimpleScrollBar::setValue(qreal value)
{
    mValue = value;
    layoutThumb();
}

QRectF SimpleScrollBar::thumbRect() const
{
    const bool vertical = mDirection == Qt::Vertical;
    const qreal track = vertical ? height() : width();
    if (mMaximum <= 0 || mPage <= 0 || track <= 0)
        return {};
    // The thumb takes the page's share of the whole: track 100, maximum 300 and page 100 give 25.
    // The inner min keeps the clamp's lower bound from exceeding a track shorter than
    // MIN_THUMB_LENGTH.
    const qreal length =
        std::clamp(track * mPage / (mMaximum + mPage), std::min(MIN_THUMB_LENGTH, track), track);
    // Value 150 of 300 starts that thumb at 37.5; values beyond either end hold it there.
    const qreal start = (track - length) * std::clamp(mValue / mMaximum, 0.0, 1.0);
    return vertical ? QRectF(width() - mThickness, start, mThickness, length)
                    : QRectF(start, height() - mThickness, length, mThickness);
}

void SimpleScrollBar::layoutThumb()
{
    const QRectF rect = thumbRect();
    mThumb->setVisible(!rect.isEmpty());
    if (rect.isEmpty())
        return;
    mThumb->setPos(rect.topLeft());
    mThumb->setSize(rect.width(), rect.height());
}

} // namespace platform
