#pragma once

#include "controls/renderers/MenuComplicatedTile.h"

namespace app {

// The call-back request tile of layout 2: the picture at the left over the tile's height,
// the name and the description at the right, the button in the bottom right corner.
class MenuProductComplicatedRenderer2 : public MenuComplicatedTile
{
    Q_OBJECT
public:
    MenuProductComplicatedRenderer2();

protected:
    void fillTile() override;
};

} // namespace app
