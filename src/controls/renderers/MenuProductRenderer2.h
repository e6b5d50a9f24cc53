#pragma once

#include "controls/renderers/MenuProductTile.h"

namespace app {

// The ordinary tile of layout 2, across the list: the picture at the left, the name and the
// description at the right, the old price above the price at the bottom of that column and
// the buttons in the bottom right corner. At least 136 high; the picture's size decides.
class MenuProductRenderer2 : public MenuProductTile
{
    Q_OBJECT
public:
    MenuProductRenderer2();

protected:
    void fillTile() override;
};

} // namespace app
