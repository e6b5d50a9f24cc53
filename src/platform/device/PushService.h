#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace platform {

enum class PushAuthorisation
{
    Unknown, // never asked, or no push service
    Denied,
    Authorised,
};

enum class PushKind
{
    Gcm,
    Apns,
};

struct PushAction
{
    QString identifier;
    QString title;
    bool opensApp = false;
    bool destructive = false;
};

struct PushCategory
{
    QString identifier;
    QList<PushAction> actions;
};

struct PushSettings
{
    PushKind kind = PushKind::Gcm;
    QString senderId; // the GCM sender number
    bool showInForeground = true;
    bool sandbox = false;
    QList<PushCategory> categories;
};

// The device's push-notification service. Outcomes and notifications arrive as signals on
// the event loop; a payload is the notification's JSON text.
class PushService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool supports(PushKind kind) const = 0;
    virtual void setup(const PushSettings& settings) = 0;

    virtual PushAuthorisation authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
    virtual void unregisterDevice() = 0;
    virtual void setBadgeNumber(int value) = 0;
    virtual void openDeviceSettings() = 0;
    virtual void subscribeToTopic(const QString& topic) = 0;
    virtual void unsubscribeFromTopic(const QString& topic) = 0;

signals:
    void authorisationChanged(platform::PushAuthorisation status);
    void registrationSucceeded(const QString& token);
    void registrationFailed();
    // foreground: the app was in front when the notification came.
    void notificationReceived(const QString& payload, bool foreground);
    void notificationOpened(const QString& payload, bool foreground);
};

} // namespace platform
