/*
 * A written text goes into the cache and then either starts on the service or, while a write of
 * the same key runs, replaces the waiting text; the end of each write starts the waiting one.
 * Reads try the cache first and ask the service only for keys not written in this run.
 */
#include "platform/device/OrderedCredentialStore.h"

namespace platform {

OrderedCredentialStore::OrderedCredentialStore(std::unique_ptr<SecretService> service)
    : mService(std::move(service)), mAlive(std::make_shared<OrderedCredentialStore*>(this))
{
}

std::optional<QString> OrderedCredentialStore::read(const QString& key)
{
    const auto latest = mLatest.constFind(key);
    if (latest != mLatest.cend())
        return *latest;
    return mService->read(key);
}

bool OrderedCredentialStore::write(const QString& key, const QString& text)
{
    mLatest.insert(key, text);
    if (mRunning.contains(key))
        mWaiting.insert(key, text);
    else
        startWrite(key, text);
    return true;
}

void OrderedCredentialStore::startWrite(const QString& key, const QString& text)
{
    mRunning.insert(key);
    // The service may report back after the store is destroyed; the weak pointer then fails to
    // lock, where a captured this would dangle.
    std::weak_ptr<OrderedCredentialStore*> alive = mAlive;
    mService->startWrite(key, text, [alive, key](bool) {
        if (const auto store = alive.lock())
            (*store)->writeEnded(key);
    });
}

void OrderedCredentialStore::writeEnded(const QString& key)
{
    mRunning.remove(key);
    const auto waiting = mWaiting.constFind(key);
    if (waiting == mWaiting.cend())
        return;
    // Copied before the removal, which invalidates the iterator. If B and then C were written
    // while A ran, only C is found here.
    const QString text = *waiting;
    mWaiting.remove(key);
    startWrite(key, text);
}

} // namespace platform
