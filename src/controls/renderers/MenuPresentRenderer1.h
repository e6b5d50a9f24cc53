#pragma once

#include "controls/renderers/MenuPresentTile.h"

namespace app {

// The present tile of layout 1, one of two columns: the picture, the name (of the account's
// fixed height, when it has one), the points, and the buttons at the bottom right. Its height
// follows the content, at least 108.
class MenuPresentRenderer1 : public MenuPresentTile
{
    Q_OBJECT
public:
    static constexpr qreal MIN_HEIGHT = 108;

    MenuPresentRenderer1();

protected:
    void fillTile() override;
};

} // namespace app
