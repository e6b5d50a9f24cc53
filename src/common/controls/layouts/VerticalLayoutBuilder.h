#pragma once

#include "common/controls/layouts/LinearLayoutBuilder.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

namespace common {

// A vertical layout in one expression:
//   list->setLayout(VerticalLayoutBuilder().setHorizontalAlign(HorizontalAlign::Justify).setGap(16).build());
class VerticalLayoutBuilder : public LinearLayoutBuilder<VerticalLayoutBuilder, platform::VerticalLayout>
{
public:
    VerticalLayoutBuilder& setVariableItemDimensions(bool value)
    {
        mLayout->setHasVariableItemDimensions(value);
        return *this;
    }
};

} // namespace common
