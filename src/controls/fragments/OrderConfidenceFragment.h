#pragma once

#include "controls/fragments/OrderPanelFragment.h"

namespace app {

class PolicyCheckFragment;

// The privacy card of the order forms: the card's icon and title over the consent sentence and
// the link to the privacy policy, whose tap the card sends on as {operation
// "openConfidencePolicy"} without a screen id.
class OrderConfidenceFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    OrderConfidenceFragment();

    void commitData() override;

    PolicyCheckFragment* policy() const { return mPolicy; }

protected:
    void build() override;

private:
    PolicyCheckFragment* mPolicy = nullptr;
};

} // namespace app
