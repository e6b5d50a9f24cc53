#pragma once

#include "common/models/RequestModel.h"

#include <QString>
#include <QVariant>

namespace common {

// One record of the in-flight request registry.
class RequestManagerModel
{
public:
    RequestPtr request;
    QVariant frame;
    QString type;
    // "" while in flight; the waiting state while parked for a token refresh.
    QString state;
    QString url;
    QString requestMethod;

    // Empty texts are stored as "".
    explicit RequestManagerModel(RequestPtr request = {}, QVariant frame = {}, const QString& type = {},
                                 const QString& state = {}, const QString& url = {},
                                 const QString& requestMethod = {});

    // The request's uid, or "" without a request.
    QString uid() const;
};

} // namespace common
