#pragma once

#include "controls/renderers/MenuProductTile.h"

namespace app {

// The ordinary tile of layout 1, one of two columns: the picture, the name, the price with
// the old price, and minus, amount and plus at the right.
class MenuProductRenderer1 : public MenuProductTile
{
    Q_OBJECT
public:
    MenuProductRenderer1();

protected:
    void fillTile() override;
};

} // namespace app
