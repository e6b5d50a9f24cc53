#include "common/controls/popups/ToastPresenter.h"

#include "common/controls/popups/Toast.h"

namespace common {

void ToastPresenter::toast(const QString& text, double seconds)
{
    // The toast shows itself and goes by itself.
    new Toast(text, seconds);
}

} // namespace common
