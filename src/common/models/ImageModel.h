#pragma once

#include <QJsonValue>
#include <QString>

namespace common {

// The facts of a picture.
struct ImageModel
{
    ImageModel() = default;
    explicit ImageModel(const QJsonValue& source);

    QString id;
    QString name;
    qint32 width = 0;
    qint32 height = 0;
    QString source; // the picture's address
};

} // namespace common
