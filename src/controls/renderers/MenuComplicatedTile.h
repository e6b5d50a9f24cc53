#pragma once

#include "controls/renderers/MenuTile.h"

namespace platform {
class Button;
}

namespace app {

// A tile of a product ordered by a call-back request: no price and no amount, one button
// that reports "add". In layouts 2 and 4 a tap opens the card only above the button's
// height plus 16 from the bottom.
class MenuComplicatedTile : public MenuTile
{
    Q_OBJECT
public:
    platform::Button* callBackButton() const { return mButton; }

protected:
    explicit MenuComplicatedTile(bool withDescription);

    void commitData() override;
    bool opensAt(const QPointF& local) const override;
    // The button 8 from the right and bottom edges.
    void placeButtonInCorner();

private:
    platform::Button* mButton;
};

} // namespace app
