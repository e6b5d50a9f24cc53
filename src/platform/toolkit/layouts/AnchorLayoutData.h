#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/LayoutData.h"

#include <QPointer>

#include <limits>

namespace platform {

// Where an anchor layout puts one item. A number anchors that edge at the distance inside the
// parent's matching edge (NaN: not anchored); the centres are offsets from the parent's
// centre. An anchor object makes the distance count from that sibling instead: the left from
// its right edge, the top from its bottom edge, the right from its left edge, the bottom from
// its top edge, a centre from its centre. Left and right together stretch the width, top and
// bottom the height; negative values reach outside. Every value can be tweened.
class AnchorLayoutData : public LayoutData
{
    Q_OBJECT
    Q_PROPERTY(qreal top READ top WRITE setTop)
    Q_PROPERTY(qreal right READ right WRITE setRight)
    Q_PROPERTY(qreal bottom READ bottom WRITE setBottom)
    Q_PROPERTY(qreal left READ left WRITE setLeft)
    Q_PROPERTY(qreal horizontalCenter READ horizontalCenter WRITE setHorizontalCenter)
    Q_PROPERTY(qreal verticalCenter READ verticalCenter WRITE setVerticalCenter)
    Q_PROPERTY(qreal percentWidth READ percentWidth WRITE setPercentWidth)
    Q_PROPERTY(qreal percentHeight READ percentHeight WRITE setPercentHeight)
public:
    static constexpr qreal NONE = std::numeric_limits<qreal>::quiet_NaN();

    explicit AnchorLayoutData(qreal top = NONE, qreal right = NONE, qreal bottom = NONE, qreal left = NONE,
                              qreal horizontalCenter = NONE, qreal verticalCenter = NONE);

    qreal top() const { return mTop; }
    qreal right() const { return mRight; }
    qreal bottom() const { return mBottom; }
    qreal left() const { return mLeft; }
    qreal horizontalCenter() const { return mHorizontalCenter; }
    qreal verticalCenter() const { return mVerticalCenter; }
    qreal percentWidth() const { return mPercentWidth; }
    qreal percentHeight() const { return mPercentHeight; }
    void setTop(qreal value) { assign(mTop, value); }
    void setRight(qreal value) { assign(mRight, value); }
    void setBottom(qreal value) { assign(mBottom, value); }
    void setLeft(qreal value) { assign(mLeft, value); }
    void setHorizontalCenter(qreal value) { assign(mHorizontalCenter, value); }
    void setVerticalCenter(qreal value) { assign(mVerticalCenter, value); }
    void setPercentWidth(qreal value) { assign(mPercentWidth, value); }
    void setPercentHeight(qreal value) { assign(mPercentHeight, value); }

    DisplayObject* topAnchorDisplayObject() const { return mTopAnchor; }
    DisplayObject* rightAnchorDisplayObject() const { return mRightAnchor; }
    DisplayObject* bottomAnchorDisplayObject() const { return mBottomAnchor; }
    DisplayObject* leftAnchorDisplayObject() const { return mLeftAnchor; }
    DisplayObject* horizontalCenterAnchorDisplayObject() const { return mHorizontalCenterAnchor; }
    DisplayObject* verticalCenterAnchorDisplayObject() const { return mVerticalCenterAnchor; }
    void setTopAnchorDisplayObject(DisplayObject* object) { assign(mTopAnchor, object); }
    void setRightAnchorDisplayObject(DisplayObject* object) { assign(mRightAnchor, object); }
    void setBottomAnchorDisplayObject(DisplayObject* object) { assign(mBottomAnchor, object); }
    void setLeftAnchorDisplayObject(DisplayObject* object) { assign(mLeftAnchor, object); }
    void setHorizontalCenterAnchorDisplayObject(DisplayObject* object)
    {
        assign(mHorizontalCenterAnchor, object);
    }
    void setVerticalCenterAnchorDisplayObject(DisplayObject* object)
    {
        assign(mVerticalCenterAnchor, object);
    }

private:
    using LayoutData::assign;
    void assign(QPointer<DisplayObject>& field, DisplayObject* object);

    qreal mTop, mRight, mBottom, mLeft, mHorizontalCenter, mVerticalCenter;
    qreal mPercentWidth = NONE;
    qreal mPercentHeight = NONE;
    QPointer<DisplayObject> mTopAnchor, mRightAnchor, mBottomAnchor, mLeftAnchor, mHorizontalCenterAnchor,
        mVerticalCenterAnchor;
};

} // namespace platform
