#pragma once

#include "controls/fragments/CheckPanelFragment.h"

namespace platform {
class Label;
}

namespace app {

class PolicyCheckFragment;

// The consent to the processing of personal data, with the link to the privacy page; a tap
// on the link sends {operation "openConfidencePolicy"}.
class CheckConfidenceFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    CheckConfidenceFragment();

    // Once the panel is on the stage.
    platform::Label* linkLabel() const;

private:
    PolicyCheckFragment* mPolicy;
};

} // namespace app
