/*
 * Keeps for each permission a status, the guest's prepared answer and a count of requests, in one
 * static map shared by all checkers. A request is counted at once and answered on a later turn of
 * the event loop, and its answer becomes the status that later checks return.
 */
#include "platform/device/SimulatedPermissionChecker.h"

#include <QMap>
#include <QTimer>

namespace platform {

namespace {

struct Entry
{
    PermissionStatus status = PermissionStatus::Granted;
    bool guestGrants = true;
    int requestsShown = 0;
};

QMap<Permission, Entry>& system()
{
    static QMap<Permission, Entry> entries;
    return entries;
}

} // namespace

PermissionStatus SimulatedPermissionChecker::check(Permission permission) const
{
    // The lookup adds a default entry for a permission not seen before, which therefore reads as
    // granted.
    return system()[permission].status;
}

void SimulatedPermissionChecker::request(Permission permission, Answer answer)
{
    ++system()[permission].requestsShown;
    QTimer::singleShot(0, this, [permission, answer = std::move(answer)] {
        // Looked up again rather than kept from the request, so an answer changed or a system
        // reset in between counts.
        Entry& entry = system()[permission];
        // Set before the callback, so a check made inside it sees the new status.
        entry.status = entry.guestGrants ? PermissionStatus::Granted : PermissionStatus::Denied;
        answer(entry.guestGrants);
    });
}

void SimulatedPermissionChecker::setSystemStatus(Permission permission, PermissionStatus status)
{
    system()[permission].status = status;
}

void SimulatedPermissionChecker::setGuestAnswer(Permission permission, bool grants)
{
    system()[permission].guestGrants = grants;
}

int SimulatedPermissionChecker::requestsShown(Permission permission)
{
    return system()[permission].requestsShown;
}

void SimulatedPermissionChecker::resetSystem()
{
    system().clear();
}

} // namespace platform
