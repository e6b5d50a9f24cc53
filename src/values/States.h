#pragma once

#include <QString>

namespace app {

// States of the loading screen, and the waiting state of a parked request.
class States
{
public:
    inline static const QString STATE_LOADING = QStringLiteral("stateLoading");
    inline static const QString STATE_INTERNET_CONNECTION_ERROR =
        QStringLiteral("stateInternetConnectionError");
    inline static const QString STATE_REPEAT = QStringLiteral("stateRepeat");
    inline static const QString STATE_CRITICAL_ERROR = QStringLiteral("stateCriticalError");
    inline static const QString STATE_WAITING_FOR_REFRESH = QStringLiteral("stateWaitingForRefresh");
};

} // namespace app
