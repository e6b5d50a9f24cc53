/*
 * Looks up both the text and the colour of a status in Place, so that one setStatus call changes
 * them together.
 */
#include "controls/components/OrderStatusLabel.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "theme/AppTheme.h"

namespace app {

OrderStatusLabel::OrderStatusLabel()
{
    // Without a provider, no theme style competes with the format that setStatus builds.
    setStyleProvider(nullptr);
}

void OrderStatusLabel::setStatus(double status, double deliveryId)
{
    setText(common::LocaleManager::getTranslate(Place::getOrderStatus2delivery(status, deliveryId)));
    platform::TextFormat format;
    format.family = AppTheme::fMain;
    format.size = AppTheme::fsRegular;
    format.bold = true;
    format.color = Place::getOrderStatus2deliveryColor(status, deliveryId);
    setTextFormat(format);
}

} // namespace app
