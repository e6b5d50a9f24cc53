#pragma once

#include "controls/renderers/MenuComplicatedTile.h"

namespace app {

// The call-back request tile of layout 1: the picture, the name and the button across the
// column; a tap opens the card only more than 50 above the bottom.
class MenuProductComplicatedRenderer1 : public MenuComplicatedTile
{
    Q_OBJECT
public:
    MenuProductComplicatedRenderer1();

protected:
    void fillTile() override;
    bool opensAt(const QPointF& local) const override;
};

} // namespace app
