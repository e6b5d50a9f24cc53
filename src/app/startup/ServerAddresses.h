#pragma once

#include <QString>

namespace app {

// Where the app talks to the service: the API address, the address the reachability monitor
// probes (empty: the API address itself), and the road map's tile address template.
struct ServerAddresses
{
    QString api;
    QString reachability;
    QString tiles;

    // The addresses the deployment settings in force name.
    static ServerAddresses fromDeployment();
};

} // namespace app
