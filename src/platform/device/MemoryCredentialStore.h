#pragma once

#include "platform/device/CredentialStore.h"

#include <QHash>

namespace platform {

// Secrets held in memory only: for tests, and for a desktop without a secret service,
// where the guest signs in again at the next start.
class MemoryCredentialStore : public CredentialStore
{
public:
    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& text) override;

private:
    QHash<QString, QString> mEntries;
};

} // namespace platform
