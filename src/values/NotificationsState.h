#pragma once

namespace app {

// Push registration and start-notice states sent to the server.
class NotificationsState
{
public:
    static constexpr int OK = 1;
    static constexpr int FAILED = 2;
    static constexpr int STATE_READ = 4;
};

} // namespace app
