#pragma once

#include "theme/AppTheme.h"

#include <memory>

namespace common {
class ThemeLoaderModel;
}

namespace app {

// The app's one live theme: the built-in one from the set-up on, until a downloaded bundle
// replaces it. The one it replaces is disposed first.
class LiveTheme
{
public:
    void useBuiltIn();
    void replace(const common::ThemeLoaderModel& model);

    AppTheme* current() const { return mTheme.get(); }

private:
    void dropCurrent();

    std::unique_ptr<AppTheme> mTheme;
};

} // namespace app
