#pragma once

#include "platform/toolkit/Control.h"

namespace platform {

// A bar filled to a value from 0 to 1: the fill skin covers that share of the inner width
// (or height, for a vertical bar) over the background skin. Without an explicit size the bar
// takes its background skin's size.
class ProgressBar : public Control
{
    Q_OBJECT
    Q_PROPERTY(qreal value READ value WRITE setValue)
public:
    static StyleProviderSlot& globalStyleProvider();

    ProgressBar();

    qreal value() const { return mValue; }
    // Kept within 0 and 1.
    void setValue(qreal value);
    Qt::Orientation direction() const { return mDirection; }
    void setDirection(Qt::Orientation direction);

    DisplayObject* backgroundSkin() const { return mBackgroundSkin; }
    void setBackgroundSkin(DisplayObject* skin) { replaceSkin(mBackgroundSkin, skin, 0); }
    DisplayObject* fillSkin() const { return mFillSkin; }
    void setFillSkin(DisplayObject* skin) { replaceSkin(mFillSkin, skin, mBackgroundSkin ? 1 : 0); }

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    qreal mValue = 0;
    Qt::Orientation mDirection = Qt::Horizontal;
    QPointer<DisplayObject> mBackgroundSkin;
    QPointer<DisplayObject> mFillSkin;
};

} // namespace platform
