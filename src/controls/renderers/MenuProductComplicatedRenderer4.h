#pragma once

#include "controls/renderers/MenuComplicatedTile.h"

namespace app {

// The call-back request tile of layout 4: the column of the ordinary tile without a price,
// the button at the bottom right.
class MenuProductComplicatedRenderer4 : public MenuComplicatedTile
{
    Q_OBJECT
public:
    MenuProductComplicatedRenderer4();

protected:
    void fillTile() override;
};

} // namespace app
