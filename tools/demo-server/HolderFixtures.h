#pragma once

#include "ApiCall.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace demo {

// What the server knows of a holder, from fixtures/holders/<holder>.json: "objects" (the
// start-up data), "notices" (its start notices) and "favorites" (its guests' favourites).
// "{files}" in it becomes the file address given. Nothing for a number without a file.
std::optional<QJsonObject> holderFixture(const QJsonValue& number, const QString& filesUrl = QString());
// The fixture of the holder a call names ({"holder": {"id"}}); empty for one without a file.
QJsonObject holderFixtureOf(const ApiCall& call, const QString& filesUrl = QString());

} // namespace demo
