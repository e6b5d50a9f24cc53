#pragma once

#include <QString>

namespace app {

// A sink for the push object's diagnostics.
class ILogger
{
public:
    virtual ~ILogger() = default;
    virtual void log(const QString& tag, const QString& message) = 0;
};

} // namespace app
