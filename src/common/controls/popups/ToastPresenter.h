#pragma once

#include "common/controls/popups/ToastSink.h"

namespace common {

// Shows the request layer's messages as toasts.
class ToastPresenter : public ToastSink
{
public:
    void toast(const QString& text, double seconds = 3) override;
};

} // namespace common
