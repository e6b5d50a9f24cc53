/*
 * Records each manager it creates in a process-wide list of guarded pointers; a routine run by the
 * application's destructor deletes those still alive.
 */
#include "platform/device/NetworkAccess.h"

#include <QCoreApplication>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>

#include <utility>

namespace platform {

namespace {

struct Managers
{
    QList<QPointer<QNetworkAccessManager>> list;
    bool cleanUpAdded = false;
};

Managers& managers()
{
    static Managers instance;
    return instance;
}

void deleteManagers()
{
    Managers& state = managers();
    state.cleanUpAdded = false;
    // Empties the shared list before deleting. A manager that went with its owner is a null
    // pointer here, and deleting null does nothing.
    const QList<QPointer<QNetworkAccessManager>> list = std::exchange(state.list, {});
    for (const QPointer<QNetworkAccessManager>& manager : list)
        delete manager.data();
}

} // namespace

QNetworkAccessManager* NetworkAccess::create(QObject* owner)
{
    Managers& state = managers();
    // The application's clean-up routines run once; a later application needs its own.
    if (!state.cleanUpAdded) {
        qAddPostRoutine(deleteManagers);
        state.cleanUpAdded = true;
    }
    // Drops the entries of managers already deleted, so the list does not grow with each
    // short-lived owner.
    state.list.removeIf([](const QPointer<QNetworkAccessManager>& gone) { return gone.isNull(); });
    auto* manager = new QNetworkAccessManager(owner ? owner : QCoreApplication::instance());
    state.list.append(manager);
    return manager;
}

} // namespace platform
