/*
 * Copies the deployment's three addresses into one value, ready for callers to override.
 */
#include "app/startup/ServerAddresses.h"

#include "values/Constants.h"

namespace app {

ServerAddresses ServerAddresses::fromDeployment()
{
    return {Constants::API_URL(), Constants::REACHABILITY_URL(), Constants::MAP_TILE_URL()};
}

} // namespace app
