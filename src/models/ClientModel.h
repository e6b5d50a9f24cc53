#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace app {

// The guest's profile.
struct ClientModel
{
    ClientModel() = default;
    explicit ClientModel(const QJsonValue& source);

    // {"id", "name", "phone", "birthday", "isNew", "loyalties", "rank"}; absent texts and rank as null.
    QJsonObject toJson() const;

    QString id;
    QString name = QStringLiteral("");
    QString phone;    // without the country prefix
    QString birthday; // UTC timestamp text; the zero date means none
    bool isNew = false;
    double loyalties = 0; // balance of loyalty points
    std::optional<QJsonObject> rank;
};

} // namespace app
