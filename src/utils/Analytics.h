#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace app {

// Usage analytics: which screens and pop-ups the guest opens. Events wait in memory and
// leave in batches to the transport's API address (ApiManager::address): at once when ten
// wait, else at the next of the timer calls every 20 seconds, and only while the transport
// finds the internet reachable. A posted batch is forgotten whatever its answer.
class Analytics
{
public:
    Analytics() = delete;

    inline static const QString event_screen_change = QStringLiteral("screen_change");
    static constexpr int countToSend = 10;
    static constexpr int MAX_WAITING = 255;
    // The timer is the engine's delayed call, so it runs on the frame clock.
    static constexpr double SEND_INTERVAL_SECONDS = 20;

    using Clock = std::function<QDateTime()>;

    // Stamps the params with "time" and "timeZoneOffset", queues the event and posts the
    // queue when ten wait or when forced. The first event starts the timer.
    static void addEvent(const QString& type, QJsonObject params, bool forceSend = false);

    static qsizetype waitingCount();

    static void setClock(Clock clock);
    // No queue, no timer, and the system clock again, for tests.
    static void reset();
};

} // namespace app
