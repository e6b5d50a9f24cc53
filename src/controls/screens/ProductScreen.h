#pragma once

#include "controls/screens/ProductPagerScreen.h"

namespace app {

// The product card pager of a menu section ("productScreen"): the section's products, as
// the menu level lists them, one card per page, opened at the tapped tile's index. Its data
// is the tapped MenuTileItem (or a bare product record); its id names the product, whose
// section gives the pages and the title. A product ordered by a call-back request gets the
// call-back request page, and its button opens the call-back request pop-up.
class ProductScreen : public ProductPagerScreen
{
    Q_OBJECT
public:
    ProductScreen();

protected:
    QString titleFor(const QVariant& data) const override;
    QList<ProductObject> pagesFor(const QVariant& data) const override;
    QString pageKind(const ProductObject& product) const override;
    // The product itself from a call-back request page, else the page at the item's index.
    std::optional<ProductObject> productOf(const QVariant& item) const override;
};

} // namespace app
