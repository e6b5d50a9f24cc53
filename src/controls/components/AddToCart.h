#pragma once

#include <QObject>

namespace app {

class ProductPopups;
struct ProductObject;

// Turns a tile's or card's "add" or "REMOVE" into a cart change, or into the pop-up that
// leads to one. The first test that holds decides:
//   1. ordered by a call-back request (only where the caller offers it): that pop-up;
//   2. more than one variant: the variant pop-up, which fills the cart itself;
//   3. modifiers: the modifier pop-up at 1; its first event, when it is "APPLY", puts the
//      selection in the cart (ModifierSelection::addToCart);
//   4. else the amount in the cart one up for "add" and one down for anything else, at the
//      product's current price (never below 0).
// The menu level and the product card pager offer call-back requests; the favourites do not.
// Lives as long as its owner; events of a pop-up it listens to end with it.
class AddToCart : public QObject
{
    Q_OBJECT
public:
    AddToCart(ProductPopups& popups, bool offersCallBack, QObject* owner = nullptr);

    void apply(const ProductObject& product, const QString& operation);

private:
    void changeAmount(const ProductObject& product, int step);

    ProductPopups& mPopups;
    bool mOffersCallBack;
};

} // namespace app
