#pragma once

#include "controls/renderers/MenuProductTile.h"

namespace app {

// The ordinary tile of layout 4, across the list: the picture over the whole width, the name
// and the description under it, the price and the old price at the bottom left and the
// buttons at the bottom right. It grows with its description unless a maximum is set.
class MenuProductRenderer4 : public MenuProductTile
{
    Q_OBJECT
public:
    MenuProductRenderer4();

protected:
    void fillTile() override;
};

} // namespace app
