/*
 * Passes each request for a product pop-up on to PopupFactories under its screen name, with the
 * arguments packed into one value.
 */
#include "controls/components/ProductPopupOpener.h"

#include "controls/popups/PopupFactories.h"
#include "models/ProductObject.h"
#include "values/Screens.h"

namespace app {

void ProductPopupOpener::openCallBack(const ProductObject& product)
{
    PopupFactories::open(Screens::POPUP_COMPLICATED_PRODUCT, QVariant::fromValue(product));
}

void ProductPopupOpener::openVariants(const QString& productId)
{
    PopupFactories::open(Screens::POPUP_MULTIPLE, productId);
}

platform::DisplayObject* ProductPopupOpener::openModifiers(const QString& productId, int amount)
{
    // The result is handed back, unlike in the other two methods, because the caller listens on
    // it.
    return PopupFactories::open(
        Screens::POPUP_MODIFIERS,
        QVariantMap{{QStringLiteral("productId"), productId}, {QStringLiteral("amount"), amount}});
}

} // namespace app
