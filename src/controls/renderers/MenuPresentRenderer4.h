#pragma once

#include "controls/renderers/MenuPresentTile.h"

namespace app {

// The present tile of layout 4, a card across the list: the picture over the width (filled and
// cropped), the name, where the account shows them the description, and a row of the points and
// the buttons. As high as its content, at least 144.
class MenuPresentRenderer4 : public MenuPresentTile
{
    Q_OBJECT
public:
    static constexpr qreal MIN_HEIGHT = 144;
    static constexpr qreal DESCRIPTION_MAX_HEIGHT = 35;

    MenuPresentRenderer4();

protected:
    void fillTile() override;
};

} // namespace app
