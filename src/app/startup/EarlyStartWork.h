#pragma once

namespace app {

// The start's work that does not depend on anything the engine's start delay waits for,
// begun on worker threads as the app starts: the built-in theme's pictures and texts, the
// system's font set and, for the account the start is expected to take (the stored one, else the only one
// with cached menu data), its cached menu data and its cached theme's pictures. Each step of the start takes
// its part when it comes, in its own order; a part that turns out stale (its file changed) is done anew
// there, and what is left (with the splash the start's screens share) is dropped when the content starts.
class EarlyStartWork
{
public:
    EarlyStartWork() = delete;

    // Once the deployment settings and the device are in force (they name the folders).
    static void begin();
    static void dropUntaken();
};

} // namespace app
