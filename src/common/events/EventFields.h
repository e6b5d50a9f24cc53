#pragma once

#include <QJsonObject>
#include <QVariantMap>

namespace common {

// A record of an operation event (an "item", a "deliveryObject"), whether the sender put it in
// as a JSON object or as a variant map; {} when it is neither.
inline QJsonObject objectOf(const QVariant& record)
{
    if (record.userType() == QMetaType::QJsonObject)
        return record.toJsonObject();
    return QJsonObject::fromVariantMap(record.toMap());
}

inline QJsonObject objectField(const QVariantMap& data, const QString& key)
{
    return objectOf(data.value(key));
}

} // namespace common
