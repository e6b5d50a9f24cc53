#pragma once

#include <QString>

class QObject;

namespace platform {

// Loads one of the app's own modules, the parts built apart so that a run loads their large
// libraries only when it first needs them.
class ModuleLoader
{
public:
    ModuleLoader() = delete;

    // The module's root object, from the file beside the program, else from where the build put
    // it (tests and benchmarks run from elsewhere). Null, with a warning, when it cannot be loaded.
    // It stays loaded for the rest of the run.
    static QObject* load(const QString& fileName, const QString& builtPath);
};

} // namespace platform
