/*
 * Puts the policy text into a titled card and relays its events: what mPolicy sends as
 * CustomEvent::EVENT goes out again from the panel with the same data, so a listener needs to know
 * only the panel.
 */
#include "controls/fragments/CheckConfidenceFragment.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "theme/AppTheme.h"

namespace app {

CheckConfidenceFragment::CheckConfidenceFragment()
    : mPolicy(new PolicyCheckFragment(AppTheme::STYLE_LABEL_REGULAR))
{
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_CHECK_CONFIDENCE_PANEL_TITLE")));
    mPolicy->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        dispatchEventWith(common::CustomEvent::EVENT, false, event.data());
    });
    addChild(mPolicy);
}

platform::Label* CheckConfidenceFragment::linkLabel() const
{
    return mPolicy->linkLabel();
}

} // namespace app
