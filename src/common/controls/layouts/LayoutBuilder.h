#pragma once

#include "platform/toolkit/Alignment.h"

#include <memory>

namespace common {

// The setters that the vertical, horizontal and flow layout builders share. Each writes into
// the one layout the builder made and returns the builder; build() gives that layout itself.
template <class Self, class L> class LayoutBuilder
{
public:
    Self& setGap(qreal gap)
    {
        mLayout->setGap(gap);
        return self();
    }
    Self& setPadding(qreal padding)
    {
        mLayout->setPadding(padding);
        return self();
    }
    Self& setVerticalPadding(qreal padding)
    {
        mLayout->setPaddingTop(padding);
        mLayout->setPaddingBottom(padding);
        return self();
    }
    Self& setPaddingTop(qreal padding)
    {
        mLayout->setPaddingTop(padding);
        return self();
    }
    Self& setPaddingBottom(qreal padding)
    {
        mLayout->setPaddingBottom(padding);
        return self();
    }
    Self& setPaddingLeft(qreal padding)
    {
        mLayout->setPaddingLeft(padding);
        return self();
    }
    Self& setPaddingRight(qreal padding)
    {
        mLayout->setPaddingRight(padding);
        return self();
    }
    Self& setHorizontalAlign(platform::HorizontalAlign align)
    {
        mLayout->setHorizontalAlign(align);
        return self();
    }

    std::shared_ptr<L> build() const { return mLayout; }

protected:
    LayoutBuilder() : mLayout(std::make_shared<L>()) {}
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<L> mLayout;
};

} // namespace common
