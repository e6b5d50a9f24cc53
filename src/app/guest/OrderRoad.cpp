/*
 * Closes an order and matches a payment confirmation to its answer by the request's uid. A newer
 * confirmation replaces the awaited one.
 */
#include "app/guest/OrderRoad.h"

#include "app/stack/ScreenStack.h"
#include "data/Cart.h"
#include "data/User.h"
#include "utils/ApiRequests.h"

namespace app {

void OrderRoad::returnToMain()
{
    mScreens.popToRoot(platform::ScreenTransition::crossfade(RETURN_SECONDS));
}

void OrderRoad::forgetOrder()
{
    Cart::clear();
    User::setOrderLoyaltiesSum(0);
    User::setCurrentOrder(std::nullopt);
    User::setCheckDetails(std::nullopt);
}

void OrderRoad::confirmPayment()
{
    if (const common::RequestPtr request = ApiRequests::getPaymentInfo())
        mConfirmation = request->uid;
}

bool OrderRoad::takeConfirmation(const QString& uid)
{
    // While nothing is awaited mConfirmation is empty, so without the first test an empty uid
    // would match it.
    if (uid.isEmpty() || uid != mConfirmation)
        return false;
    mConfirmation.clear();
    return true;
}

void OrderRoad::paid(const std::function<void()>& confirmation)
{
    // The confirmation runs before forgetOrder, which clears the current order it may read.
    returnToMain();
    confirmation();
    ApiRequests::getProfile();
    forgetOrder();
}

} // namespace app
