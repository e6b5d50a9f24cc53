#include "theme/AppTheme.h"

#include "common/controls/Area.h"
#include "common/controls/Input.h"
#include "theme/FontTable.h"

namespace app {

void AppTheme::initializeFonts()
{
    BaseTheme::initializeFonts();
    // The kit's own formats keep the kit's sizes; what is built from now on takes the app's.
    setFontSizes({fsCaption, fsRegular, fsLarge, fsExtra});
    common::Input::HEIGHT = HEIGHT_INPUT;
    common::Area::HEIGHT = HEIGHT_AREA;
    mFontCache.clear();
}

const platform::TextFormat* AppTheme::getFontStyle(const QString& style)
{
    auto it = mFontCache.find(style);
    if (it == mFontCache.end()) {
        std::optional<platform::TextFormat> format = FontTable::format(style);
        if (!format)
            return nullptr;
        it = mFontCache.emplace(style, *format).first;
    }
    return &it->second;
}

const platform::TextFormat* AppTheme::ownFontStyle(const platform::Control* control)
{
    const QStringList& names = control->styleNames();
    return names.size() == 1 ? getFontStyle(names.first()) : nullptr;
}

} // namespace app
