#pragma once

#include "controls/fragments/CheckPanelFragment.h"

namespace app {

// The consent to the processing of personal data, with the link to the privacy page; a tap
// on the link sends {operation "openConfidencePolicy"}.
class CheckConfidenceFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    CheckConfidenceFragment();

    platform::Label* textLabel() const { return mText; }
    platform::Label* linkLabel() const { return mLink; }

private:
    platform::Label* mText;
    platform::Label* mLink;
};

} // namespace app
