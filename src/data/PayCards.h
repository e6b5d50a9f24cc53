#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace app {

// The guest's bank cards saved at the payment provider, as {"id", "name"} records.
class PayCards
{
public:
    PayCards() = delete;

    static const QJsonArray& items();
    // One record per given item that is an object with an id, in order; nothing leaves no cards.
    static void setItems(const std::optional<QJsonArray>& items);
    // {"id", "name"} of an item, each the empty text when missing.
    static QJsonObject getModel(const QJsonValue& item);

    static void reset();
};

} // namespace app
