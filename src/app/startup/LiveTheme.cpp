/*
 * Owns the theme object in use and swaps it. useBuiltIn and replace both go through dropCurrent
 * before they construct, so two themes are never held at once. styleStatusBar does not touch
 * mTheme; it reads its colours from AppTheme's static functions.
 */
#include "app/startup/LiveTheme.h"

#include "common/theme/ThemeLoaderModel.h"
#include "common/utils/Device.h"
#include "platform/device/StatusBar.h"
#include "theme/ColorName.h"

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

void LiveTheme::styleStatusBar()
{
    platform::StatusBar* bar = platform::StatusBar::current();
    if (!bar)
        return;
    if (common::Device::isAndroid())
        bar->setColor(AppTheme::getColorForHtml(ColorName::statusbar));
    else if (common::Device::isIos())
        bar->setStyle(AppTheme::color(ColorName::statusbar_font) > 0 ? platform::StatusBar::Style::Light
                                                                     : platform::StatusBar::Style::Default,
                      true);
}

void LiveTheme::dropCurrent()
{
    // There is no theme before the first swap. dispose runs while the object still exists, and
    // reset then deletes it.
    if (mTheme)
        mTheme->dispose();
    mTheme.reset();
}

} // namespace app
