#pragma once

#include "controls/renderers/PresentRowRenderer.h"

namespace platform {
class Check;
}

namespace app {

// A row of the step-present choice; its data is {"id": product id, "selected"}. The check
// mark shows the selection and lets the row's tap through.
class LoyaltyStepsPresentRenderer : public PresentRowRenderer
{
    Q_OBJECT
public:
    LoyaltyStepsPresentRenderer();

    platform::Check* check() const { return mCheck; }

protected:
    void commitData() override;

private:
    explicit LoyaltyStepsPresentRenderer(platform::Check* check);

    platform::Check* mCheck;
};

} // namespace app
