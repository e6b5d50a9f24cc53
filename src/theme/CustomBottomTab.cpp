/*
 * Swaps the two colour keys that CustomTab::setSelected asks for, leaving its other behaviour
 * inherited.
 */
#include "theme/CustomBottomTab.h"

#include "theme/ColorName.h"

namespace app {

QString CustomBottomTab::selectedIconColorKey() const
{
    return ColorName::tabbar_bottom_font_selected;
}

QString CustomBottomTab::iconColorKey() const
{
    return ColorName::tabbar_bottom_font;
}

} // namespace app
