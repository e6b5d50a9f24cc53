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
    id = Loose::textOrEmpty(from["id"]);
    externalId = Loose::textOrEmpty(from["externalId"]);
    name = Loose::textOrEmpty(from["name"]);
    description = Loose::textOrEmpty(from["description"]);
    hasModifiers = Loose::isTruthy(from["hasModifiers"]);
    price = Loose::toReal(from["price"]);
    priceFrom = Loose::toReal(from["priceFrom"]);
    lPrice = Loose::toReal(from["lPrice"]);
    amount = Loose::toInt(from["amount"]);
    preview = Loose::textOrEmpty(from["preview"]);
    standard = Loose::textOrEmpty(from["standard"]);
    isPresent = Loose::toInt(from["isPresent"]) != 0;
    weight = Loose::toReal(from["weight"]);
    fats = Loose::toReal(from["fatAmount"]);
    carbs = Loose::toReal(from["carbohydrateAmount"]);
    farbs = Loose::toReal(from["fiberAmount"]);
    energy = Loose::toReal(from["energyAmount"]);
    parent = Loose::toText(from["section_id"]);
    multiple = from["multiple"].toArray();
    multipleId = Loose::textOrEmpty(from["multipleId"]);
    oldPrice = Loose::toReal(from["oldPrice"]);
    if (Loose::isTruthy(from["properties"]))
        properties = from["properties"].toArray();
    recommended = Loose::textOr(from["recommended"], Loose::textOrEmpty(from["recomItem"]));
    isComplicatedToOrder = Loose::toInt(from["isComplicated"]) != 0;
    cookingTime = Loose::toInt(from["cookingTime"]);
}

} // namespace app
