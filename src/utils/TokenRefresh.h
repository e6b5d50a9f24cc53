#pragma once

#include "common/models/RequestModel.h"

#include <QStringList>

namespace app {

// Requests that met an expired token wait in the registry while one refresh runs, and
// are sent again once it brings new tokens. A refresh that is refused or fails drops them
// (their screens already had their answer), so that the next expired token refreshes anew.
class TokenRefresh
{
public:
    TokenRefresh() = delete;

    // Parks the request of that uid; when nothing was parked before, sends the refresh.
    // True when it sent it.
    static bool park(const QString& uid);

    // After new tokens: every parked request goes back in flight and is sent again.
    static void resume();

    // After a refused or failed refresh: the parked records are removed.
    static void drop();

    static QStringList parked();

    // Whether the request is the refresh itself.
    static bool isRefresh(const common::RequestPtr& request);
};

} // namespace app
