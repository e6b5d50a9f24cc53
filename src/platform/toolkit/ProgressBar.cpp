/*
 * Shows a value from 0 to 1 as a fill skin sized over a background skin. The setters ignore
 * unchanged values and otherwise invalidate the data; draw() settles the bar's size from the
 * background before it sizes the fill, and copes with either skin missing.
 */
#include "platform/toolkit/ProgressBar.h"

#include <cmath>

namespace platform {

StyleProviderSlot& ProgressBar::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

ProgressBar::ProgressBar() = default;

void ProgressBar::setValue(qreal value)
{
    // NaN is tested apart because clamp() would let it through, and as NaN never equals itself,
    // each call would then count as a change.
    value = std::isnan(value) ? 0 : std::clamp<qreal>(value, 0, 1);
    if (value == mValue)
        return;
    mValue = value;
    invalidate(Invalidation::Data);
}

void ProgressBar::setDirection(Qt::Orientation direction)
{
    if (direction == mDirection)
        return;
    mDirection = direction;
    invalidate(Invalidation::Data);
}

void ProgressBar::draw()
{
    if (mBackgroundSkin)
        mBackgroundSkin->validate();
    const QSizeF natural = mBackgroundSkin ? mBackgroundSkin->size() : QSizeF();
    saveMeasurements(natural.width(), natural.height());
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());
    if (!mFillSkin)
        return;
    const QRectF inner = contentBox();
    mFillSkin->setVisible(mValue > 0);
    if (mDirection == Qt::Horizontal) {
        mFillSkin->setPos(inner.left(), inner.top());
        mFillSkin->setSize(inner.width() * mValue, inner.height());
    } else {
        // A vertical bar fills from the bottom up.
        mFillSkin->setPos(inner.left(), inner.bottom() - inner.height() * mValue);
        // With an inner box from 10 to 110 and a value of 0.25, the fill starts at 85 and is 25
        // high.
        mFillSkin->setSize(inner.width(), inner.height() * mValue);
    }
}

} // namespace platform
