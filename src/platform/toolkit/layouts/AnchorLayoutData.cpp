#include "platform/toolkit/layouts/AnchorLayoutData.h"

#include "platform/engine/DisplayObject.h"

namespace platform {

AnchorLayoutData::AnchorLayoutData(qreal top, qreal right, qreal bottom, qreal left, qreal horizontalCenter,
                                   qreal verticalCenter)
    : mTop(top), mRight(right), mBottom(bottom), mLeft(left), mHorizontalCenter(horizontalCenter),
      mVerticalCenter(verticalCenter)
{
}

void AnchorLayoutData::assign(QPointer<DisplayObject>& field, DisplayObject* object)
{
    if (field == object)
        return;
    field = object;
    emit changed();
}

} // namespace platform
