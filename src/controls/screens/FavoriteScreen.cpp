/*
 * Feeds the product pager with the guest's favourites, looked up in the menu by id.
 */
#include "controls/screens/FavoriteScreen.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/List.h"
#include "values/Constants.h"

namespace app {

FavoriteScreen::FavoriteScreen() : ProductPagerScreen(false) {}

void FavoriteScreen::initialize()
{
    ProductPagerScreen::initialize();
    pager()->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
}

QString FavoriteScreen::titleFor(const QVariant&) const
{
    return common::LocaleManager::getTranslate(QStringLiteral("SCREEN_PRODUCT_TITLE_FAVORITES"));
}

QList<ProductObject> FavoriteScreen::pagesFor(const QVariant&) const
{
    QList<ProductObject> pages;
    for (const QString& id : User::favoriteProducts()) {
        ProductObject product = Place::getProductById(id);
        // An id that is not found comes back as a product with an empty id and gets no page.
        // Favourites A, B, C without B give pages A and C, so C is page 1, not 2.
        if (!product.id.isEmpty())
            pages.append(std::move(product));
    }
    return pages;
}

} // namespace app
