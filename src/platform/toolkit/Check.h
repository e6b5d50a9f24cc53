#pragma once

#include "platform/toolkit/ToggleButton.h"

namespace platform {

// A check box: a toggle button whose icon (usually a skin of six states) sits left of its
// label. Its whole box takes touches, and at least its minimum touch area around its centre.
class Check : public ToggleButton
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    explicit Check(const QString& label = QString());

    QSizeF minTouchSize() const { return mMinTouchSize; }
    void setMinTouchSize(const QSizeF& size) { mMinTouchSize = size; }

    DisplayObject* hitTest(const QPointF& point) override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }

private:
    QSizeF mMinTouchSize;
};

} // namespace platform
