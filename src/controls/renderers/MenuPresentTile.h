#pragma once

#include "controls/components/CartAmountButtons.h"
#include "controls/renderers/MenuTile.h"
#include "models/PresentTileItem.h"

namespace app {

// What the three present tiles share: a menu tile whose price is the points price beside the
// points icon, and minus, the count of the present's own cart line and plus (which report
// "add" and "REMOVE"). The count is read from the cart at every commit; a product line of the
// same id does not count. A touch opens the present page only at least the plus button's height
// plus 16 above the bottom edge.
class MenuPresentTile : public MenuTile
{
    Q_OBJECT
public:
    static constexpr qreal ICON_SIDE = 16;
    static constexpr qreal INSET = 8;

    platform::Image* pointsIcon() const { return mIcon; }
    platform::Label* pointsLabel() const { return mPoints; }
    const CartAmountButtons& buttons() const { return mButtons; }

protected:
    explicit MenuPresentTile(bool withDescription);

    void commitData() override;
    MenuTileItem readItem() const override;
    bool opensAt(const QPointF& local) const override;
    // The icon at the left edge of its line, centred on that height, the points right of it.
    void placePoints(qreal left, qreal middle, qreal maxWidth);
    // The buttons 8 from the right edge, centred on that height.
    void placeButtons(qreal middle);

private:
    platform::Image* mIcon;
    platform::Label* mPoints;
    CartAmountButtons mButtons;
};

} // namespace app
