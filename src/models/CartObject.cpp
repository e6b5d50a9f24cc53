/*
 * Reads a cart line from JSON and writes it back. The line's kind is not read from the input but
 * worked out from the present fields, so a "type" in the source has no effect.
 */
#include "models/CartObject.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

CartObject::CartObject(const QJsonValue& source)
{
    if (!source.isObject())
        return;
    const QJsonObject from = source.toObject();
    id = Loose::textOrEmpty(from["id"]);
    price = Loose::toReal(from["price"]);
    amount = Loose::toInt(from["amount"]);
    modifiersId = Loose::textOrEmpty(from["modifiersId"]);
    isPresent = Loose::isTruthy(from["isPresent"]);
    presentType = Loose::textOrEmpty(from["presentType"]);
    stepId = Loose::toInt(from["stepId"]);
    // Must follow the reading of both present fields, on which the kind depends.
    type = typeOf(isPresent, presentType);
}

QString CartObject::typeOf(bool isPresent, const QString& presentType)
{
    if (!isPresent)
        return TYPE_PRODUCT;
    if (presentType == PRESENT_TYPE_STEPS)
        return TYPE_STEPS;
    // A present without a presentType is a loyalty system present; one with some other text than
    // "steps" is treated as an ordinary product.
    return presentType.isEmpty() ? TYPE_LOYALTY_SYSTEM_PRESENT : TYPE_PRODUCT;
}

QJsonObject CartObject::toJson() const
{
    return {
        {"id", Loose::fromText(id)},
        {"price", price},
        {"amount", amount},
        {"modifiersId", Loose::fromText(modifiersId)},
        {"isPresent", isPresent},
        {"presentType", Loose::fromText(presentType)},
        {"type", Loose::fromText(type)},
        {"stepId", stepId},
    };
}

} // namespace app
