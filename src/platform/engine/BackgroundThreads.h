#pragma once

#include <functional>

namespace platform {

// Worker threads at background priority, for work that nothing waits for (the pictures of a
// list): they take the time the app's thread leaves, and on a busy core a frame in progress
// keeps its time. Work that the app's thread waits for belongs in the global pool.
class BackgroundThreads
{
public:
    // The threads' nice value on Linux, the one a mobile system gives its background work.
    static constexpr int NICENESS = 10;

    BackgroundThreads() = delete;

    static void start(std::function<void()> work);
};

} // namespace platform
