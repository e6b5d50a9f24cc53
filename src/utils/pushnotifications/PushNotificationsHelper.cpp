/*
 * Connects the platform's push service to the app's requests and event bus. Construction creates
 * the service, hooks up its signals, sets it up for one push kind and then registers the device or
 * asks for permission, as the status demands. A permission granted later comes back as a signal
 * and leads to the same registration, whose token or failure goes out through the request
 * callbacks. Notifications, received or opened, meet in onNotification, which fetches details or
 * asks for a screen. Without a service the calls do nothing and the status is unknown.
 */
#include "utils/pushnotifications/PushNotificationsHelper.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/values/NotificationType.h"
#include "platform/device/DeviceServices.h"
#include "utils/MainDispatcher.h"
#include "values/Constants.h"
#include "values/NotificationsState.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonDocument>

#include <optional>

namespace app {

using common::Loose;
using common::NotificationType;
using platform::PushAuthorisation;
using platform::PushService;

namespace {

// Both push kinds get the same settings apart from the kind itself, so the sender id goes along
// for Apns as well.
platform::PushSettings settings(platform::PushKind kind)
{
    platform::PushSettings settings;
    settings.kind = kind;
    settings.senderId = Constants::GCM_SENDER_ID();
    settings.showInForeground = true;
    settings.sandbox = false;
    settings.categories = {{PushNotificationsHelper::CATEGORY,
                            {{QStringLiteral("ACCEPT_IDENTIFIER"), QStringLiteral("Accept"), true, false},
                             {QStringLiteral("DELETE_IDENTIFIER"), QStringLiteral("Delete"), false, true}}}};
    return settings;
}

} // namespace

PushNotificationsHelper::PushNotificationsHelper(ILogger* logger, Requests requests)
    : _l(logger), mRequests(std::move(requests)), mService(platform::DeviceServices::createPushService())
{
    if (mService)
        setUp();
}

PushNotificationsHelper::~PushNotificationsHelper() = default;

void PushNotificationsHelper::setUp()
{
    // The signals are connected before setup is called, so that one emitted during setup is not
    // missed. The service is also the context of each connection, which therefore ends with it.
    PushService* service = mService.get();
    QObject::connect(service, &PushService::authorisationChanged, service, [this](PushAuthorisation status) {
        // Other changes of status are ignored here; a refusal does not unregister the device.
        if (status == PushAuthorisation::Authorised)
            registerDevice();
    });
    QObject::connect(service, &PushService::registrationSucceeded, service, [this](const QString& token) {
        common::Device::setGcmToken(token);
        mRequests.registerToken(token, NotificationsState::OK);
    });
    // A failure is reported as well, with an empty token and its own state. The token that an
    // earlier success stored in Device is left as it was.
    QObject::connect(service, &PushService::registrationFailed, service,
                     [this] { mRequests.registerToken(QStringLiteral(""), NotificationsState::FAILED); });
    QObject::connect(
        service, &PushService::notificationReceived, service,
        [this](const QString& payload, bool foreground) { onNotification(payload, false, foreground); });
    QObject::connect(
        service, &PushService::notificationOpened, service,
        [this](const QString& payload, bool foreground) { onNotification(payload, true, foreground); });

    // Gcm is tried first, so a service that supports both is set up for Gcm. With neither, the
    // service stays connected but is not set up, and no permission is asked for.
    std::optional<platform::PushKind> kind;
    if (service->supports(platform::PushKind::Gcm))
        kind = platform::PushKind::Gcm;
    else if (service->supports(platform::PushKind::Apns))
        kind = platform::PushKind::Apns;
    if (!kind)
        return;
    service->setup(settings(*kind));

    // After a refusal the user is not asked again at start. Any other undecided status leads to
    // the question, and its answer arrives through authorisationChanged.
    const PushAuthorisation status = service->authorisationStatus();
    if (status == PushAuthorisation::Authorised)
        registerDevice();
    else if (status != PushAuthorisation::Denied)
        requestAuthorisation();
}

QString PushNotificationsHelper::authorisationStatus() const
{
    // A missing service reads as Unknown, so callers need no separate case for it.
    switch (mService ? mService->authorisationStatus() : PushAuthorisation::Unknown) {
    case PushAuthorisation::Authorised:
        return STATUS_AUTHORISED;
    case PushAuthorisation::Denied:
        return STATUS_DENIED;
    default:
        return STATUS_UNKNOWN;
    }
}

void PushNotificationsHelper::requestAuthorisation()
{
    if (mService)
        mService->requestAuthorisation();
}

void PushNotificationsHelper::registerDevice()
{
    // The status is asked afresh at each call, so registering before permission is granted does
    // nothing.
    if (mService && mService->authorisationStatus() == PushAuthorisation::Authorised)
        mService->registerDevice();
}

void PushNotificationsHelper::unregisterDevice()
{
    if (mService)
        mService->unregisterDevice();
}

void PushNotificationsHelper::setBadgeNumber(int value)
{
    if (mService)
        mService->setBadgeNumber(value);
}

void PushNotificationsHelper::openDeviceSettings()
{
    if (mService)
        mService->openDeviceSettings();
}

void PushNotificationsHelper::subscribeToTopic()
{
    if (mService)
        mService->subscribeToTopic(TOPIC);
}

void PushNotificationsHelper::unsubscribeFromTopic()
{
    if (mService)
        mService->unsubscribeFromTopic(TOPIC);
}

void PushNotificationsHelper::onNotification(const QString& payload, bool opened, bool foreground)
{
    if (payload.isEmpty())
        return;
    // Text that is not a JSON object gives an empty object, so both lookups below find nothing.
    const QJsonObject notification = QJsonDocument::fromJson(payload.toUtf8()).object();
    const QJsonValue documentType = notification.value(QStringLiteral("documentType"));
    const QJsonValue params = notification.value(QStringLiteral("params"));
    if (!Loose::isTruthy(documentType) || !Loose::isTruthy(params))
        return;

    const int type = Loose::toInt(documentType);
    // The same "params" value serves as the id in each request below, whatever the type.
    const QString id = Loose::toText(params);
    // Received in the background, only a full page is fetched at once; the rest waits until opened.
    if (!opened && !foreground && type != NotificationType::FULL_PAGE)
        return;
    // A notification gets here when it was opened, came in the foreground or is a full page. A
    // bonus received in the background, for example, has already returned above and is fetched
    // only once opened.
    if (type == NotificationType::BONUS) {
        mRequests.getLoyaltyDetails(id);
    } else if (type == NotificationType::REVIEW) {
        // The review popup gets the whole notification as its data, not just the id. It goes over
        // the bus because this object knows no screens; a listener must already be added, or the
        // event is lost.
        MainDispatcher::dispatchEventWith(common::CustomEvent::EVENT, false,
                                          {{QStringLiteral("screen"), Screens::POPUP_ORDER_REVIEW},
                                           {QStringLiteral("operation"), Operations::ADD},
                                           {QStringLiteral("pmd"), notification.toVariantMap()}});
    } else {
        // All remaining types, the full page among them, share this request and are told apart by
        // the type passed along.
        mRequests.getDetails(id, type);
    }
}

} // namespace app
