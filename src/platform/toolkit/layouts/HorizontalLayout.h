#pragma once

#include "platform/toolkit/layouts/LinearLayout.h"

namespace platform {

// Items from left to right (see LinearLayout).
class HorizontalLayout : public LinearLayout
{
    Q_OBJECT
public:
    explicit HorizontalLayout(QObject* parent = nullptr) : LinearLayout(Qt::Horizontal, parent) {}
};

} // namespace platform
