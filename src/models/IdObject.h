#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace app {

// An id with a name: a city, a point, an entry of a choice list.
struct IdObject
{
    IdObject() = default;
    explicit IdObject(const QJsonValue& source);

    // {"id", "name", "isSelected"}, as the state file keeps it.
    QJsonObject toJson() const;

    QString id = QStringLiteral("");
    QString name = QStringLiteral("");
    bool isSelected = false;
};

} // namespace app
