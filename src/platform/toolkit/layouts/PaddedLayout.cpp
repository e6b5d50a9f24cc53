/*
 * Each setter derives a full set of margins from the current ones and passes it to setPaddings(),
 * so equal margins announce no change.
 */
#include "platform/toolkit/layouts/PaddedLayout.h"

#include "platform/toolkit/Paddings.h"

namespace platform {

void PaddedLayout::setPaddingTop(qreal padding)
{
    setPaddings(withTop(mPaddings, padding));
}

void PaddedLayout::setPaddingRight(qreal padding)
{
    setPaddings(withRight(mPaddings, padding));
}

void PaddedLayout::setPaddingBottom(qreal padding)
{
    setPaddings(withBottom(mPaddings, padding));
}

void PaddedLayout::setPaddingLeft(qreal padding)
{
    setPaddings(withLeft(mPaddings, padding));
}

} // namespace platform
