/*
 * Wraps a PolicyCheckFragment in an order panel, passing its events outward and its refresh
 * inward.
 */
#include "controls/fragments/OrderConfidenceFragment.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

OrderConfidenceFragment::OrderConfidenceFragment() : OrderPanelFragment(Assets::orderConfidenceTexture) {}

void OrderConfidenceFragment::build()
{
    mPolicy = new PolicyCheckFragment(AppTheme::STYLE_LABEL_REGULAR);
    // The event is sent again from this card with its data unchanged, so a host needs to listen to
    // the card alone and not to the inner fragment.
    mPolicy->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        dispatchEventWith(common::CustomEvent::EVENT, false, event.data());
    });
    column()->addChild(mPolicy);
}

void OrderConfidenceFragment::commitData()
{
    if (!isBuilt())
        return;
    setTitleText(
        common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_CONFIDENCE_PANEL_TITLE")));
    // The inner fragment has texts of its own, so each refresh of the card is handed down to it.
    mPolicy->commitData();
}

} // namespace app
