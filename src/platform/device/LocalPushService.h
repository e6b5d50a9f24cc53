#pragma once

#include "platform/device/PushService.h"
#include "platform/device/SimulatedPermissionChecker.h"

#include <QLocalServer>
#include <QSet>

#include <optional>

namespace platform {

// A push service for development and tests on a desktop, which has none of its own.
// Notifications come from the start-up option or from a local socket that only the user may
// open, never from the network; each line on the socket is one notification (PushLine), and a
// line of another form is dropped. Authorisation follows the simulated permission store;
// registration gives a token made on this machine.
class LocalPushService : public PushService
{
    Q_OBJECT

public:
    static constexpr qsizetype MAX_LINE_BYTES = 64 * 1024;

    explicit LocalPushService(QObject* parent = nullptr);
    ~LocalPushService() override;

    bool supports(PushKind kind) const override { return kind == PushKind::Gcm; }
    void setup(const PushSettings& settings) override;
    PushAuthorisation authorisationStatus() const override;
    void requestAuthorisation() override;
    void registerDevice() override;
    void unregisterDevice() override {}
    void setBadgeNumber(int value) override { mBadge = value; }
    void openDeviceSettings() override {}
    void subscribeToTopic(const QString& topic) override { mTopics.insert(topic); }
    void unsubscribeFromTopic(const QString& topic) override { mTopics.remove(topic); }

    bool isSetUp() const { return mSettings.has_value(); }
    int badgeNumber() const { return mBadge; }
    const QSet<QString>& topics() const { return mTopics; }
    // Registration then fails, as it does on a phone without the service's app.
    void setRegistrationFails(bool fails) { mRegistrationFails = fails; }

    enum class Delivery
    {
        Received,
        Opened,
    };
    // One notification, as the service would hand it over; without a foreground flag the
    // app's own state decides.
    void deliver(Delivery delivery, const QString& payload, std::optional<bool> foreground = std::nullopt);
    // Reads one socket line; false when it is not a notification.
    bool deliverLine(QByteArrayView line);

    // Listens on the socket, owner-only; false when it cannot, or when another running app
    // listens there already.
    bool listen(const QString& socketPath);
    QString socketPath() const { return mServer.fullServerName(); }

private:
    void onConnection();

    std::optional<PushSettings> mSettings;
    SimulatedPermissionChecker mPermissions;
    QString mToken;
    bool mRegistrationFails = false;
    int mBadge = 0;
    QSet<QString> mTopics;
    QLocalServer mServer;
};

} // namespace platform
