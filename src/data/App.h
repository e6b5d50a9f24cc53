#pragma once

#include "platform/device/CredentialStore.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

namespace app {

// The guest's choices across launches and the app's clock. The state file is one
// JSON object in the app's data folder, written whole and atomically at each change
// and readable by the user only; the credentials go to the secure store beside it,
// never into the file.
class App
{
public:
    App() = delete;

    // Keys of the state file; AUTH and LOGIN name the secure store's entries (a file of
    // an older version may still hold them).
    inline static const QString NOTIFIED_AVAILABLE_VERSION = QStringLiteral("notifiedAvailableVersion");
    inline static const QString AUTH = QStringLiteral("auth");
    inline static const QString CITY = QStringLiteral("city");
    inline static const QString CLIENT = QStringLiteral("client");
    inline static const QString DEVICE = QStringLiteral("device");
    inline static const QString DISABLE_PRESENT1 = QStringLiteral("disablePresent1");
    inline static const QString DISCONT_CARD = QStringLiteral("discontCard");
    inline static const QString GCM_TOKEN = QStringLiteral("gcmToken");
    inline static const QString LANGUAGE = QStringLiteral("language");
    inline static const QString LOGIN = QStringLiteral("login");
    inline static const QString ORDER_ADDRESS = QStringLiteral("orderAddress");
    inline static const QString ORDER_PERSONAL = QStringLiteral("orderPersonal");
    inline static const QString ORDER_POINT = QStringLiteral("orderPoint");
    inline static const QString ASK_TO_ENABLE_PUSH = QStringLiteral("askToEnablePush");
    inline static const QString OWNER_ID = QStringLiteral("ownerId");
    inline static const QString APP_POLICY_CONFIRM = QStringLiteral("appPolicyConfirm");

    static constexpr int CLOCK_REFRESH_MS = 5000;

    // Names the state file and starts the clock; the time-zone offset is taken at the first call.
    static void init(const QString& fileName);
    // Restores the guest's state from the secure store and the state file. A missing,
    // empty or unreadable file changes nothing. Nothing happens before init.
    static void readFromStorage();
    // Writes the whole state at once; a failed write leaves the previous file whole.
    // Nothing happens before init.
    static void writeToStorage();
    // Where the state file lives; empty before init.
    static QString stateFilePath();
    // The "ownerId" that the state file of that name holds, read without restoring
    // anything (for work begun before init); null when it holds none.
    static QString peekStoredOwnerId(const QString& fileName);

    // The account the guest chose, kept as "ownerId"; null forgets it.
    static const QString& storedOwnerId();
    static void setStoredOwnerId(const QString& ownerId);
    // The app version that wrote the state file; null when it named none.
    static const QString& storedVersion();

    // The time of the last refresh, at most 5 seconds old while the app runs.
    static const QDateTime& now();
    // UTC hours * 60 + minutes of now.
    static qint32 currentTodayTotalUtcMinutes();
    // UTC minus local time in minutes (-180 three hours east of UTC).
    static qint32 timeZoneOffset();
    // The clock read at this moment.
    static QDateTime currentTime();
    static void refreshClock();

    using Clock = std::function<QDateTime()>;
    // Stands in for the system clock (tests).
    static void setClock(Clock clock);
    // The secure store; the platform's secret service unless set before first use.
    static void setCredentialStore(std::unique_ptr<platform::CredentialStore> store);

    // No file, no choices, the system clock and no store. For tests.
    static void reset();
};

} // namespace app
