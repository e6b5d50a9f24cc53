/*
 * Feeds the product pager from a menu section. The data record's id leads to a product, the
 * product's parent to the section, and the section gives both the title and the pages.
 */
#include "controls/screens/ProductScreen.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/MenuLevel.h"

#include <QJsonObject>

namespace app {

namespace {

// The raw record of the section of the data's product; empty when there is none.
QJsonObject sectionOf(const QString& productId)
{
    // toObject() yields an empty object when the lookup result is not one, and pagesFor() relies
    // on that.
    return Place::getItem(Place::getProductById(productId).parent, Place::CATEGORY_TYPE).toObject();
}

} // namespace

ProductScreen::ProductScreen() : ProductPagerScreen(true) {}

QString ProductScreen::titleFor(const QVariant& data) const
{
    return common::LocaleManager::getTranslate(common::Loose::toText(sectionOf(idOf(data)).value("name")));
}

QList<ProductObject> ProductScreen::pagesFor(const QVariant& data) const
{
    const QJsonObject section = sectionOf(idOf(data));
    // No pages makes the base class show its empty block.
    if (section.isEmpty())
        return {};
    return MenuLevel::of(common::Loose::toText(section.value("id"))).products;
}

QString ProductScreen::pageKind(const ProductObject& product) const
{
    return product.isComplicatedToOrder ? QStringLiteral("complicated")
                                        : ProductPagerScreen::pageKind(product);
}

std::optional<ProductObject> ProductScreen::productOf(const QVariant& item) const
{
    // Checked first, because the base version expects a ProductAddBarItem and could not read a
    // page index from a bare product.
    if (item.canConvert<ProductObject>())
        return item.value<ProductObject>();
    return ProductPagerScreen::productOf(item);
}

} // namespace app
