/*
 * Turns menu sections and products into ready-to-show tile records. forLevelProduct builds on
 * forProduct and adds the tile kind, while the name, price and complexity helpers can also be
 * called alone. Translations, currency, layout and grouping are looked up when a tile is built, so
 * a finished record does not follow later changes to them.
 */
#include "models/MenuTileItem.h"

#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "models/ProductObject.h"
#include "models/VariantName.h"
#include "values/Patterns.h"

#include <cmath>

namespace app {

using common::LocaleManager;

namespace {

double orZero(double value)
{
    // NaN stands for a missing number here. It has to go before the comparisons below, because NaN
    // <= 0 is false and a missing price from would pass as a real one.
    return std::isnan(value) ? 0 : value;
}

} // namespace

MenuTileItem MenuTileItem::forSection(const CategoryObject& section, int index)
{
    MenuTileItem item;
    item.id = section.id;
    item.index = index;
    item.name = LocaleManager::getTranslate(section.name);
    item.preview = Place::getImageData(section.preview);
    item.type = TYPE_SECTION;
    return item;
}

MenuTileItem MenuTileItem::forProduct(const ProductObject& product, int index)
{
    MenuTileItem item;
    item.id = product.id;
    item.index = index;
    item.name = productName(product);
    item.description = LocaleManager::getTranslate(product.description);
    item.isComplex = isComplexProduct(product);
    item.price = priceText(product);
    const double old = orZero(product.oldPrice);
    // A missing, zero or negative old price gives an empty text, never a formatted 0.
    item.oldPrice = old > 0 ? money(old) : QStringLiteral("");
    item.preview = Place::getImageData(product.preview);
    return item;
}

MenuTileItem MenuTileItem::forLevelProduct(const ProductObject& product, int index)
{
    MenuTileItem item = forProduct(product, index);
    item.type = productType(product);
    return item;
}

int MenuTileItem::productLayout()
{
    const int layout = Place::productContentType();
    // An unknown layout number must not reach productType, which builds the tile kind's name from
    // it.
    const bool known = layout == Place::product_content_default ||
                       layout == Place::product_content_list_left ||
                       layout == Place::product_content_list_width;
    return known ? layout : Place::product_content_default;
}

QString MenuTileItem::productType(const ProductObject& product)
{
    QString type = QStringLiteral("renderer") + QString::number(productLayout());
    // With layout 2, an ordinary product gives "renderer2" and one that is complicated to order
    // gives "renderer2complicated".
    if (product.isComplicatedToOrder)
        type += QStringLiteral("complicated");
    return type;
}

QString MenuTileItem::productName(const ProductObject& product)
{
    const QString name = LocaleManager::getTranslate(product.name);
    return Place::isEnabledMultiple() ? VariantName::product(name) : name;
}

QString MenuTileItem::priceText(const ProductObject& product)
{
    const double from = orZero(product.priceFrom);
    // A complex product without a positive price from falls back to its plain price, so priceFrom
    // 0 with price 120 shows 120 and the currency.
    if (!isComplexProduct(product) || from <= 0)
        return money(orZero(product.price));
    const QString text = LocaleManager::getTranslate(QStringLiteral("renderer_menu_product_price_from"));
    // The inner call fills in the amount and the outer one the currency name, each at its first
    // placeholder in the translated text.
    return Patterns::replaceFirst(Patterns::replaceFirst(text, Patterns::PRICE, common::To::price(from)),
                                  Patterns::CURRENCY, LocaleManager::getTranslate(Place::currencyName()));
}

bool MenuTileItem::isComplexProduct(const ProductObject& product)
{
    // A single variant leaves nothing to choose, so a product counts as complex from two variants
    // on, or with modifiers.
    return product.hasModifiers || (product.multiple && product.multiple->size() > 1);
}

QString MenuTileItem::money(double amount)
{
    return common::To::price(amount) + u' ' + LocaleManager::getTranslate(Place::currencyName());
}

} // namespace app
