#include "models/ProductObject.h"

#include "common/utils/Loose.h"

#include <QJsonObject>

namespace app {

using common::Loose;

ProductObject::ProductObject(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from[u"id"]);
    externalId = Loose::textOrEmpty(from[u"externalId"]);
    name = Loose::textOrEmpty(from[u"name"]);
    description = Loose::textOrEmpty(from[u"description"]);
    hasModifiers = Loose::isTruthy(from[u"hasModifiers"]);
    price = Loose::toReal(from[u"price"]);
    priceFrom = Loose::toReal(from[u"priceFrom"]);
    lPrice = Loose::toReal(from[u"lPrice"]);
    amount = Loose::toInt(from[u"amount"]);
    preview = Loose::textOrEmpty(from[u"preview"]);
    standard = Loose::textOrEmpty(from[u"standard"]);
    isPresent = Loose::toInt(from[u"isPresent"]) != 0;
    weight = Loose::toReal(from[u"weight"]);
    fats = Loose::toReal(from[u"fatAmount"]);
    carbs = Loose::toReal(from[u"carbohydrateAmount"]);
    farbs = Loose::toReal(from[u"fiberAmount"]);
    energy = Loose::toReal(from[u"energyAmount"]);
    parent = Loose::toText(from[u"section_id"]);
    multiple = from[u"multiple"].toArray();
    multipleId = Loose::textOrEmpty(from[u"multipleId"]);
    oldPrice = Loose::toReal(from[u"oldPrice"]);
    if (Loose::isTruthy(from[u"properties"]))
        properties = from[u"properties"].toArray();
    recommended = Loose::textOr(from[u"recommended"], Loose::textOrEmpty(from[u"recomItem"]));
    isComplicatedToOrder = Loose::toInt(from[u"isComplicated"]) != 0;
    cookingTime = Loose::toInt(from[u"cookingTime"]);
}

} // namespace app
