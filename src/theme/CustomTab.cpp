/*
 * Tints a tab's icon on selection changes and scales each icon it receives, then hands over to
 * ToggleButton.
 */
#include "theme/CustomTab.h"

#include "platform/engine/Image.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"

namespace app {

void CustomTab::setSelected(bool selected)
{
    // The cast gives null for a missing icon or one that is no Image, and the tint is then
    // skipped.
    if (auto* image = qobject_cast<platform::Image*>(defaultIcon()))
        image->setColor(AppTheme::color(selected ? selectedIconColorKey() : iconColorKey()));
    ToggleButton::setSelected(selected);
}

void CustomTab::setDefaultIcon(platform::DisplayObject* icon)
{
    if (icon) {
        icon->setScaleX(ICON_SCALE);
        icon->setScaleY(ICON_SCALE);
    }
    ToggleButton::setDefaultIcon(icon);
}

QString CustomTab::selectedIconColorKey() const
{
    return ColorName::tabbar_font_selected;
}

QString CustomTab::iconColorKey() const
{
    return ColorName::tabbar_font;
}

} // namespace app
