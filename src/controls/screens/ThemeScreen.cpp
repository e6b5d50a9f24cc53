#include "controls/screens/ThemeScreen.h"

#include "platform/toolkit/Label.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"

namespace app {

namespace {

// A colour of the built-in table, never of the theme in use.
QRgb builtInColor(const QString& key)
{
    return AppJson::data().value("colors").toObject().value(key).toString().mid(2).toUInt(nullptr, 16);
}

} // namespace

// The message takes no style name of the theme.
ThemeScreen::ThemeScreen() : SplashScreen(builtInColor(ColorName::primary), QString()) {}

void ThemeScreen::initialize()
{
    SplashScreen::initialize();
    platform::TextFormat format;
    format.family = AppTheme::fMain;
    format.size = AppTheme::fsRegular;
    format.color = builtInColor(ColorName::black);
    format.align = platform::HorizontalAlign::Center;
    message()->setTextFormat(format);
    commitData();
}

void ThemeScreen::commitData()
{
    if (message())
        message()->setText(MESSAGE);
}

} // namespace app
