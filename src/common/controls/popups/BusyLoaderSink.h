#pragma once

#include "common/models/RequestModel.h"

#include <QString>

namespace common {

// Where the request layer shows the requests that the guest has to wait for: the busy box
// lists them and stays up while any is pending.
class BusyLoaderSink
{
public:
    virtual ~BusyLoaderSink() = default;

    virtual void request(const RequestPtr& request) = 0;
    virtual void removeRequestById(const QString& uid) = 0;
};

} // namespace common
