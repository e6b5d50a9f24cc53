#pragma once

#include "common/controls/layouts/LinearLayoutBuilder.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"

namespace common {

// A horizontal layout in one expression:
//   row->setLayout(HorizontalLayoutBuilder().setGap(8).setVerticalAlign(VerticalAlign::Middle).build());
class HorizontalLayoutBuilder
    : public LinearLayoutBuilder<HorizontalLayoutBuilder, platform::HorizontalLayout>
{
};

} // namespace common
