#pragma once

namespace platform {

class WebModule;

// Loads the web module on first use and keeps it for the rest of the run.
class WebModuleLoader
{
public:
    WebModuleLoader() = delete;

    // Null, with a warning once, when the module cannot be loaded.
    static WebModule* module();
};

} // namespace platform
