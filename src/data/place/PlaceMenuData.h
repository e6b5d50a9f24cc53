#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace app {

// The chosen account's menu data and its load: the account's translations are
// merged, the format generation is checked against the account record, and the data
// is prepared (name maps, delivery kinds, franchise links, modifier marks, ended news,
// loyalty steps). Every other part of the app reads the data through Place.
class PlaceMenuData
{
public:
    // The stored data, an empty object when none is set.
    static const QJsonObject& data();
    // Loads the data, or forgets it with nothing (no file, a file that is not JSON, or
    // the account left). Whatever was prepared for earlier data is dropped first.
    static void setData(std::optional<QJsonObject> data);

    // "jsonVersion", 2 when absent; "version", 0 when absent.
    static qint32 jsonVersion();
    static qint32 version();
    static QJsonObject translates();
    static QJsonArray news();
    static QJsonArray deliveries();
    static QJsonArray franchises();

    // The account's loyalty steps as the last passing load read them.
    static const QJsonArray& loyaltySteps();
    // Replaces their order (the loyalty-step check keeps them sorted).
    static void setLoyaltySteps(const QJsonArray& steps);
    static bool isEnabledLoyaltySteps();
};

} // namespace app
