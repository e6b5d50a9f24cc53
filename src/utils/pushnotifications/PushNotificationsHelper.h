#pragma once

#include "platform/device/PushService.h"
#include "utils/pushnotifications/ILogger.h"

#include <QString>

#include <functional>
#include <memory>

namespace app {

// Connects the app to the device's push service: sets it up, asks for permission,
// registers the device and reports its token (or the failure to get one) to the server,
// and turns each notification that arrives or that the guest opens into the request for
// its content, or into the order-review pop-up. Where the device has no push service
// nothing is set up and the status is unknown.
class PushNotificationsHelper
{
public:
    inline static const QString STATUS_AUTHORISED = QStringLiteral("authorised");
    inline static const QString STATUS_DENIED = QStringLiteral("denied");
    inline static const QString STATUS_UNKNOWN = QStringLiteral("unknown");
    inline static const QString CATEGORY = QStringLiteral("INVITE_CATEGORY");
    inline static const QString TOPIC = QStringLiteral("news");

    // The server requests that notifications lead to.
    struct Requests
    {
        std::function<void(const QString& token, int status)> registerToken;
        std::function<void(const QString& id, int documentType)> getDetails;
        std::function<void(const QString& id)> getLoyaltyDetails;
    };

    PushNotificationsHelper(ILogger* logger, Requests requests);
    ~PushNotificationsHelper();

    bool isSupported() const { return mService != nullptr; }
    // STATUS_AUTHORISED, STATUS_DENIED or STATUS_UNKNOWN.
    QString authorisationStatus() const;
    void requestAuthorisation();
    // Registers only when supported and authorised; the outcome reaches the server.
    void registerDevice();
    void unregisterDevice();
    void setBadgeNumber(int value);
    void openDeviceSettings();
    void subscribeToTopic();
    void unsubscribeFromTopic();

    // What the service hands over; public so that any source of payloads uses one path.
    void onNotification(const QString& payload, bool opened, bool foreground);

private:
    void setUp();

    [[maybe_unused]] ILogger* _l; // kept for the owner's diagnostics; nothing is written to it
    Requests mRequests;
    std::unique_ptr<platform::PushService> mService;
};

} // namespace app
