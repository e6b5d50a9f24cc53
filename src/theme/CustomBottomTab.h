#pragma once

#include "theme/CustomTab.h"

namespace app {

// A tab of a bottom tab bar: its icon takes the bottom-tab colours.
class CustomBottomTab : public CustomTab
{
    Q_OBJECT

protected:
    QString selectedIconColorKey() const override;
    QString iconColorKey() const override;
};

} // namespace app
