/*
 * Sets up a contact form of one panel, without the privacy card. Its confirm goes on only when the
 * panel reports its input valid; the state is then written to storage before the time grid is
 * requested.
 */
#include "controls/screens/OrderPersonalScreen.h"

#include "common/controls/popups/Toast.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "data/App.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

namespace app {

OrderPersonalScreen::OrderPersonalScreen()
    : OrderFormScreen(Screens::ORDER_PERSONAL,
                      {QStringLiteral("screen_order_personal_title"),
                       QStringLiteral("SCREEN_ORDER_COURIER_BOTTOM_PANEL_TITLE"),
                       QStringLiteral("SCREEN_ORDER_COURIER_BOTTOM_PANEL_BUTTON")},
                      false)
{
}

void OrderPersonalScreen::buildPanels()
{
    mPersonal = addPanel(new OrderPersonalFragment);
}

void OrderPersonalScreen::fillPanels()
{
    mPersonal->commitData();
}

void OrderPersonalScreen::confirm()
{
    // Refused input ends here with a toast, so nothing is stored or requested.
    if (!mPersonal->isValid()) {
        new common::Toast(QStringLiteral("toast_fill_inputs"));
        return;
    }
    App::writeToStorage();
    ApiRequests::getOrderTimeGrid();
}

} // namespace app
