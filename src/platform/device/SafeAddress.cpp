/*
 * Judges an address by its scheme and host alone, without resolving names; one that is invalid or
 * has no host is refused whatever its scheme.
 */
#include "platform/device/SafeAddress.h"

#include <QHostAddress>

namespace platform {

bool SafeAddress::isAllowed(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    if (scheme == "https")
        return true;
    const QString host = address.host();
    return scheme == "http" &&
           (host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback());
}

} // namespace platform
