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

    // The phone's status bar in the colours of the colour table in force: "color_statusbar" on
    // Android, on iOS the light style when "color_statusbar_font" is any colour but black.
    // Nothing where there is no status bar to style.
    static void styleStatusBar();

private:
    void dropCurrent();

    std::unique_ptr<AppTheme> mTheme;
};

} // namespace app
