#pragma once

#include "controls/screens/ProductPagerScreen.h"

namespace app {

// The favourites pager ("favoriteScreen"): the guest's favourite products in the order of
// favoriteProducts, less those the menu does not hold, one ordinary card per page, opened at
// the tapped favourites tile's index; it glides with the app's fast deceleration. Its data is
// the profile's "open" event with the tile's fields. A product ordered by a call-back request
// goes into the cart here like any other. An unmarked favourite stays as a page until the
// next commit.
class FavoriteScreen : public ProductPagerScreen
{
    Q_OBJECT
public:
    FavoriteScreen();

protected:
    void initialize() override;
    QString titleFor(const QVariant& data) const override;
    QList<ProductObject> pagesFor(const QVariant& data) const override;
};

} // namespace app
