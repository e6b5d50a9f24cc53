#pragma once

#include "platform/device/PermissionChecker.h"

#include <QList>

namespace testkit {

// A permission system whose questions stay open until the test answers them, so that a
// test can look at the app while the guest has not decided. It refuses nothing by itself:
// the one permission it holds is not determined until answered, every other is granted.
// install() makes it the device's checker; DeviceServices::reset() undoes that.
class HeldPermissionQuestion : public platform::PermissionChecker
{
    Q_OBJECT
public:
    explicit HeldPermissionQuestion(platform::Permission held);

    static void install(platform::Permission held);
    // Questions open now, over every checker made since install().
    static int openCount();
    // Answers the oldest open question; false when none is open.
    static bool answer(bool granted);

    platform::PermissionStatus check(platform::Permission permission) const override;
    void request(platform::Permission permission, Answer answer) override;

private:
    platform::Permission mHeld;
};

} // namespace testkit
