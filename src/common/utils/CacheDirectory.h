#pragma once

#include <QString>

namespace common {

// The app's cache directory and the paths inside it. Folder names that come from outside
// (account ids) must be one plain segment, and no path may lead out of the directory.
class CacheDirectory
{
public:
    CacheDirectory() = delete;

    // The platform's cache location, unless another root was set.
    static QString root();
    // A root of its own, for tests; a null text goes back to the platform's.
    static void setRoot(const QString& root);

    // True for 1 to 64 letters, digits, "_" and "-".
    static bool isSafeId(const QString& id);

    // The absolute, cleaned path of the relative one below the root; null when it is
    // absolute or would lead out of the root.
    static QString path(const QString& relative);
};

} // namespace common
