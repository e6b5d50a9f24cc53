/*
 * Holds the cards in one process-wide array, which setItems rebuilds from scratch by passing the
 * items that have an id through getModel, so their other fields are dropped.
 */
#include "data/PayCards.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

namespace {

QJsonArray& cards()
{
    static QJsonArray instance;
    return instance;
}

} // namespace

const QJsonArray& PayCards::items()
{
    return cards();
}

void PayCards::setItems(const std::optional<QJsonArray>& items)
{
    cards() = QJsonArray();
    // A missing optional becomes an empty array, so the loop adds nothing.
    for (const QJsonValue item : Loose::objectsWithId(items.value_or(QJsonArray())))
        cards().append(getModel(item));
}

QJsonObject PayCards::getModel(const QJsonValue& item)
{
    return {{"id", Loose::textOrEmpty(item["id"])}, {"name", Loose::textOrEmpty(item["name"])}};
}

void PayCards::reset()
{
    cards() = QJsonArray();
}

} // namespace app
