#pragma once

#include "platform/device/CredentialStore.h"
#include "platform/device/SecretService.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace platform {

// Credentials kept by a secret service without waiting for it. What was last written is the
// truth at once, for the reads of this run; the writes of one entry go out one after the
// other, and while one runs only the newest text waits, so the entry ends with the last text
// written and a slow write can never bring back an older one.
class OrderedCredentialStore : public CredentialStore
{
public:
    explicit OrderedCredentialStore(std::unique_ptr<SecretService> service);

    std::optional<QString> read(const QString& key) override;
    // Always true: the text is held and will be written.
    bool write(const QString& key, const QString& text) override;

    // Whether a write of the entry is running or waiting.
    bool isWriting(const QString& key) const { return mRunning.contains(key); }

private:
    void startWrite(const QString& key, const QString& text);
    void writeEnded(const QString& key);

    std::unique_ptr<SecretService> mService;
    QHash<QString, QString> mLatest;
    QSet<QString> mRunning;
    QHash<QString, QString> mWaiting;
    // Lets a write that ends after the store is gone find nothing to do.
    std::shared_ptr<OrderedCredentialStore*> mAlive;
};

} // namespace platform
