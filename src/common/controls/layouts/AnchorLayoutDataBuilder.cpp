/*
 * Creates one anchor layout data object in the constructor and changes it in place: each setter
 * writes to that object and returns the builder, so calls can be chained.
 */
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"

namespace common {

AnchorLayoutDataBuilder::AnchorLayoutDataBuilder(qreal top, qreal right, qreal bottom, qreal left,
                                                 qreal horizontalCenter, qreal verticalCenter)
    : mData(std::make_shared<platform::AnchorLayoutData>(top, right, bottom, left, horizontalCenter,
                                                         verticalCenter))
{
}

// The left offset then counts from this object and not from the container. Input places its
// required mark this way, with left -6 against the prompt, which follows the prompt's width.
AnchorLayoutDataBuilder& AnchorLayoutDataBuilder::leftAnchorDisplayObject(platform::DisplayObject* object)
{
    mData->setLeftAnchorDisplayObject(object);
    return *this;
}

AnchorLayoutDataBuilder& AnchorLayoutDataBuilder::rightAnchorDisplayObject(platform::DisplayObject* object)
{
    mData->setRightAnchorDisplayObject(object);
    return *this;
}

// The top offset then counts from this object, which stacks an item below another one.
AnchorLayoutDataBuilder& AnchorLayoutDataBuilder::topAnchorDisplayObject(platform::DisplayObject* object)
{
    mData->setTopAnchorDisplayObject(object);
    return *this;
}

AnchorLayoutDataBuilder& AnchorLayoutDataBuilder::bottomAnchorDisplayObject(platform::DisplayObject* object)
{
    mData->setBottomAnchorDisplayObject(object);
    return *this;
}

// Changes what the verticalCenter offset is measured against; the offset itself still comes from
// the constructor.
AnchorLayoutDataBuilder&
AnchorLayoutDataBuilder::verticalCenterAnchorDisplayObject(platform::DisplayObject* object)
{
    mData->setVerticalCenterAnchorDisplayObject(object);
    return *this;
}

AnchorLayoutDataBuilder&
AnchorLayoutDataBuilder::horizontalCenterAnchorDisplayObject(platform::DisplayObject* object)
{
    mData->setHorizontalCenterAnchorDisplayObject(object);
    return *this;
}

// The value is passed on as given, without clamping here.
AnchorLayoutDataBuilder& AnchorLayoutDataBuilder::percentWidth(qreal value)
{
    mData->setPercentWidth(value);
    return *this;
}

} // namespace common
