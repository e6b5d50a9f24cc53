#pragma once

#include "platform/toolkit/ToggleButton.h"

namespace app {

// A tab of a top tab bar. Its icon, when it is a picture, takes the tab colour of the live
// colour table by selection, and every icon it is given shows at 75 % of its size.
class CustomTab : public platform::ToggleButton
{
    Q_OBJECT
public:
    static constexpr qreal ICON_SCALE = 0.75;

    void setSelected(bool selected) override;
    void setDefaultIcon(platform::DisplayObject* icon) override;

protected:
    // The colour keys of the icon, selected and not.
    virtual QString selectedIconColorKey() const;
    virtual QString iconColorKey() const;
};

} // namespace app
