#include "app/startup/LiveTheme.h"

#include "common/theme/ThemeLoaderModel.h"

namespace app {

void LiveTheme::useBuiltIn()
{
    dropCurrent();
    mTheme = std::make_unique<AppTheme>();
}

void LiveTheme::replace(const common::ThemeLoaderModel& model)
{
    dropCurrent();
    mTheme = std::make_unique<AppTheme>(model);
}

void LiveTheme::dropCurrent()
{
    if (mTheme)
        mTheme->dispose();
    mTheme.reset();
}

} // namespace app
