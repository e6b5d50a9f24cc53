#pragma once

#include "platform/device/PermissionChecker.h"

namespace platform {

// The desktop's permission system. Qt 6.4 has no permission API and a desktop asks no
// such questions, so everything is granted; the demo and tests can make the system refuse.
// The store is one for the whole process, as a phone's is for the app.
class SimulatedPermissionChecker : public PermissionChecker
{
    Q_OBJECT

public:
    using PermissionChecker::PermissionChecker;

    PermissionStatus check(Permission permission) const override;
    // The guest answers as set with setGuestAnswer; the status then follows the answer.
    void request(Permission permission, Answer answer) override;

    static void setSystemStatus(Permission permission, PermissionStatus status);
    static void setGuestAnswer(Permission permission, bool grants);
    // How many questions were put to the guest.
    static int requestsShown(Permission permission);
    // Everything granted, every question answered with a grant, no question shown.
    static void resetSystem();
};

} // namespace platform
