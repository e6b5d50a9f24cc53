#pragma once

#include <QString>

namespace app {

// Escapes an address for use inside another address.
class HREF
{
public:
    HREF() = delete;

    // Every "/" becomes "%2F" and every ":" becomes "%3A"; nothing else changes.
    static QString convert(const QString& address);
};

} // namespace app
