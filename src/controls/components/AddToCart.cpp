#include "controls/components/AddToCart.h"

#include "common/events/CustomEvent.h"
#include "controls/components/ProductPopups.h"
#include "data/Cart.h"
#include "models/ModifierSelection.h"
#include "models/ProductObject.h"
#include "platform/engine/DisplayObject.h"
#include "values/Operations.h"

#include <QPointer>

#include <cmath>

namespace app {

using common::CustomEvent;

AddToCart::AddToCart(ProductPopups& popups, bool offersCallBack, QObject* owner)
    : QObject(owner), mPopups(popups), mOffersCallBack(offersCallBack)
{
}

void AddToCart::apply(const ProductObject& product, const QString& operation)
{
    if (mOffersCallBack && product.isComplicatedToOrder) {
        mPopups.openCallBack(product);
        return;
    }
    if (product.multiple && product.multiple->size() > 1) {
        mPopups.openVariants(product.id);
        return;
    }
    if (product.hasModifiers) {
        platform::DisplayObject* popup = mPopups.openModifiers(product.id, 1);
        if (!popup)
            return;
        QPointer<platform::DisplayObject> heard(popup);
        popup->addEventListener(CustomEvent::EVENT, this, [this, heard](platform::Event& event) {
            // Only the first event counts, an apply or a close.
            if (heard)
                heard->removeEventListeners(CustomEvent::EVENT, this);
            const QVariantMap data = event.data().toMap();
            if (data.value(QStringLiteral("operation")).toString() == Operations::APPLY)
                ModifierSelection(data).addToCart();
        });
        return;
    }
    changeAmount(product, operation == Operations::ADD ? 1 : -1);
}

void AddToCart::changeAmount(const ProductObject& product, int step)
{
    CartObject line;
    line.id = product.id;
    line.price = std::isnan(product.price) ? 0 : product.price;
    // A stale "REMOVE" of a reused tile at 0 asks for nothing below 0.
    line.amount = std::max(0, Cart::getAmountOf(product.id) + step);
    Cart::setProduct(line);
}

} // namespace app
