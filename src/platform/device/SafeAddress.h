#pragma once

#include <QUrl>

namespace platform {

// Where the app fetches from over the network: https anywhere, plain http only on the
// loopback host, so that nothing it loads or sends travels unprotected across a network.
class SafeAddress
{
public:
    SafeAddress() = delete;

    static bool isAllowed(const QUrl& address);
};

} // namespace platform
