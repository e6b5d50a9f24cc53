#pragma once

#include <QObject>

#include <functional>

namespace platform {

enum class Permission
{
    Location,
    Camera,
    Notifications,
    PhoneState, // the telephony identifier
};

enum class PermissionStatus
{
    Granted,
    Denied,
    NotDetermined, // never asked
    Error,         // the permission system failed
};

// The platform's permission system: what the guest has allowed, and the question that
// asks for more. An answer comes later on the event loop, never during request().
class PermissionChecker : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(bool granted)>;

    using QObject::QObject;

    virtual PermissionStatus check(Permission permission) const = 0;
    // The answer is dropped when the checker is gone before the guest answers.
    virtual void request(Permission permission, Answer answer) = 0;
};

} // namespace platform
