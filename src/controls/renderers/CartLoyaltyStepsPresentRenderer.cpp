/*
 * Hands a fixed present icon to the base row and, on each fill, passes it the id of the cart line.
 */
#include "controls/renderers/CartLoyaltyStepsPresentRenderer.h"

#include "models/CartObject.h"
#include "platform/engine/Image.h"
#include "theme/Assets.h"

namespace app {

namespace {

platform::Image* presentIcon()
{
    auto* icon = new platform::Image(Assets::loyaltyStepsPresentIconTexture);
    icon->setSize(CartLoyaltyStepsPresentRenderer::ICON, CartLoyaltyStepsPresentRenderer::ICON);
    return icon;
}

} // namespace

CartLoyaltyStepsPresentRenderer::CartLoyaltyStepsPresentRenderer() : PresentRowRenderer(presentIcon()) {}

// Data that is not a CartObject leaves the row as it was; price and amount are not passed on.
void CartLoyaltyStepsPresentRenderer::commitData()
{
    if (data().canConvert<CartObject>())
        showProduct(data().value<CartObject>().id);
}

} // namespace app
