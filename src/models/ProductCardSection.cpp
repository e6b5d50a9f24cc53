/*
 * Splits a product into the sections of its card. Each candidate section is filled first and added
 * only if it has something to show, so the list holds one to four sections in a fixed order. Texts
 * and images are looked up on the way, which leaves a section independent of the product it came
 * from.
 */
#include "models/ProductCardSection.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "models/ProductObject.h"

#include <QJsonObject>

#include <cmath>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

double orZero(double value)
{
    // Section numbers default to 0, so a missing value is stored the same way and NaN never
    // reaches a section.
    return std::isnan(value) ? 0 : value;
}

ProductCardSection titleOf(const ProductObject& product)
{
    ProductCardSection section;
    section.type = ProductCardSection::TITLE;
    section.id = product.id;
    section.isPresent = product.isPresent;
    section.preview = Place::getImageData(product.preview);
    section.standard = Place::getImageData(product.standard);
    section.title = MenuTileItem::productName(product);
    return section;
}

// The ids that the property table holds; the others are left out.
QList<ProductCardSection::Property> propertiesOf(const ProductObject& product)
{
    QList<ProductCardSection::Property> items;
    // An unset property list is walked as an empty one.
    for (const QJsonValue id : product.properties.value_or(QJsonArray())) {
        const QJsonObject entry = Place::getItem(Loose::toText(id), Place::PROPERTY_TYPE).toObject();
        // toObject gives an empty object for an id the table lacks, which skips it without a blank
        // icon.
        if (entry.isEmpty())
            continue;
        // The values go in by position, so their order must follow the fields of Property: id,
        // source, title.
        items.append({Loose::toText(entry.value("id")),
                      Place::getImageData(Loose::toText(entry.value("rc_preview"))).source,
                      LocaleManager::getTranslate(Loose::toText(entry.value("name")))});
    }
    return items;
}

} // namespace

QList<ProductCardSection> productCardSections(const ProductObject& product)
{
    QList<ProductCardSection> sections{titleOf(product)};

    ProductCardSection description;
    description.type = ProductCardSection::DESCRIPTION;
    description.description = LocaleManager::getTranslate(product.description);
    description.weight = orZero(product.weight);
    // Either part is enough: a weight of 250 without a text still gives a section, with an empty
    // description.
    if (!description.description.isEmpty() || description.weight > 0)
        sections.append(description);

    ProductCardSection properties;
    properties.type = ProductCardSection::PROPERTIES;
    properties.items = propertiesOf(product);
    // Tested on the resolved items and not on the product's ids, so a list of unknown ids adds no
    // section.
    if (!properties.items.isEmpty())
        sections.append(properties);

    ProductCardSection values;
    values.type = ProductCardSection::VALUES;
    values.energy = orZero(product.energy);
    values.farbs = orZero(product.farbs);
    values.fats = orZero(product.fats);
    values.carbs = orZero(product.carbs);
    // One positive value brings in all four: energy 200 with the rest missing gives 200, 0, 0 and
    // 0.
    if (values.energy > 0 || values.farbs > 0 || values.fats > 0 || values.carbs > 0)
        sections.append(values);
    return sections;
}

} // namespace app
