#pragma once

#include <QString>

namespace app {

// Where the road map of the app's maps comes from: the tile address template that the start-up
// names, else the deployment's. An empty template means no road map.
class MapTileSource
{
public:
    MapTileSource() = delete;

    static QString urlTemplate();
    // A null template stands for the deployment's.
    static void setUrlTemplate(const QString& urlTemplate);
    // Back to the deployment's. For tests.
    static void reset();
};

} // namespace app
