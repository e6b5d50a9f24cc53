#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/Texture.h"

#include <QPointer>

namespace platform {

class Image;

// A thin thumb along an edge that shows which part of a longer content is in view. It shows
// nothing while everything fits, and takes no touches.
class SimpleScrollBar : public DisplayObject
{
    Q_OBJECT
public:
    static constexpr qreal MIN_THUMB_LENGTH = 12;

    explicit SimpleScrollBar(Qt::Orientation direction = Qt::Vertical);

    Qt::Orientation direction() const { return mDirection; }
    // The thumb's picture (stretched along its grid) and its thickness.
    void setThumb(const Texture& texture, const std::optional<QRectF>& grid, qreal thickness);
    // Positions from 0 to maximum, of which page is visible at once.
    void setRange(qreal maximum, qreal page);
    void setValue(qreal value);
    qreal value() const { return mValue; }
    // The thumb's box, in the bar's points; empty while everything fits.
    QRectF thumbRect() const;

protected:
    void resized() override { layoutThumb(); }

private:
    void layoutThumb();

    Qt::Orientation mDirection;
    QPointer<Image> mThumb;
    qreal mThickness = 4;
    qreal mMaximum = 0;
    qreal mPage = 0;
    qreal mValue = 0;
};

} // namespace platform
