#pragma once

#include "platform/toolkit/layouts/LinearLayout.h"

namespace platform {

// Items from top to bottom (see LinearLayout).
class VerticalLayout : public LinearLayout
{
    Q_OBJECT
public:
    explicit VerticalLayout(QObject* parent = nullptr) : LinearLayout(Qt::Vertical, parent) {}
};

} // namespace platform
