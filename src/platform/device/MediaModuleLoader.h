#pragma once

namespace platform {

class MediaModule;

// Loads the media module on first use and keeps it for the rest of the run.
class MediaModuleLoader
{
public:
    MediaModuleLoader() = delete;

    // Null, with a warning once, when the module cannot be loaded.
    static MediaModule* module();
};

} // namespace platform
