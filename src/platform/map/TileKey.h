#pragma once

#include <QHashFunctions>

namespace platform {

// One map tile: zoom level z, column x and row y in that level's 2^z x 2^z grid.
struct TileKey
{
    int z = 0;
    int x = 0;
    int y = 0;

    bool operator==(const TileKey&) const = default;
};

inline size_t qHash(const TileKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.z, key.x, key.y);
}

} // namespace platform
