#pragma once

#include "controls/renderers/PresentRowRenderer.h"

namespace app {

// The cart row of a loyalty step's present (a line of type "steps"): picture, name and the
// present icon; no price and no stepper, the present changes only through the choice.
class CartLoyaltyStepsPresentRenderer : public PresentRowRenderer
{
    Q_OBJECT
public:
    static constexpr qreal ICON = 32;

    CartLoyaltyStepsPresentRenderer();

protected:
    void commitData() override;
};

} // namespace app
