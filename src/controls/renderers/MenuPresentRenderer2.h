#pragma once

#include "controls/renderers/MenuPresentTile.h"

namespace app {

// The present tile of layout 2, across the list: the picture at the left (0.4 of the width),
// the name and, where the account shows them, the description at the right, the points and the
// buttons along the bottom. As high as the picture plus 16, at least 120.
class MenuPresentRenderer2 : public MenuPresentTile
{
    Q_OBJECT
public:
    MenuPresentRenderer2();

    // The most of the description that shows under a name in a tile with that picture.
    static qreal descriptionMaxHeight(qreal pictureHeight, qreal descriptionTop, qreal setting);

protected:
    void fillTile() override;
};

} // namespace app
