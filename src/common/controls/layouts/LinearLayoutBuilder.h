#pragma once

#include "common/controls/layouts/LayoutBuilder.h"

namespace common {

// The setters of the vertical and horizontal layout builders beyond the shared ones.
template <class Self, class L> class LinearLayoutBuilder : public LayoutBuilder<Self, L>
{
public:
    Self& setFirstGap(qreal gap)
    {
        this->mLayout->setFirstGap(gap);
        return this->self();
    }
    Self& setLastGap(qreal gap)
    {
        this->mLayout->setLastGap(gap);
        return this->self();
    }
    Self& setHorizontalPadding(qreal padding)
    {
        this->mLayout->setPaddingLeft(padding);
        this->mLayout->setPaddingRight(padding);
        return this->self();
    }
    Self& setVerticalAlign(platform::VerticalAlign align)
    {
        this->mLayout->setVerticalAlign(align);
        return this->self();
    }
    Self& useVirtualLayout(bool value)
    {
        this->mLayout->setUseVirtualLayout(value);
        return this->self();
    }
};

} // namespace common
