#pragma once

#include "data/place/AccountSettings.h"
#include "data/place/HolderSettings.h"
#include "data/place/StreetNames.h"
#include "data/place/WorkTable.h"
#include "models/IdObject.h"
#include "models/OwnerInfoModel.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace app {

// The state behind Place, shared by its parts. One set per process.
struct PlaceStore
{
    // Holder and account choice.
    QJsonObject holderSettings;
    QJsonObject holderAppInfo;
    HolderSettings holder;
    QJsonArray languages;
    QList<OwnerInfoModel> ownersInfo;
    std::optional<OwnerInfoModel> ownerInfo;

    // The menu data and the account settings read from it.
    std::optional<QJsonObject> data;
    AccountSettings accountSettings;

    // Prepared beside the data by the last load that passed the format gate.
    QHash<QString, IdObject> cityNameToId;
    StreetNames streetNames;
    QJsonArray loyaltySteps;
    bool isEnabledLoyaltySteps = false;

    // Point id to its work table, for the menu data currently loaded.
    QHash<QString, WorkTable> worktimes;

    // The value at a dotted path of the menu data (see common::Loose::at).
    static QJsonValue dataAt(QStringView path);

    static PlaceStore& instance();
};

} // namespace app
