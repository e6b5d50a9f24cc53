#pragma once

#include <QString>

namespace app {

// Where the app talks to the service: the API address, and the address the reachability
// monitor probes (empty: the API address itself).
struct ServerAddresses
{
    QString api;
    QString reachability;

    // The addresses the deployment settings in force name.
    static ServerAddresses fromDeployment();
};

} // namespace app
