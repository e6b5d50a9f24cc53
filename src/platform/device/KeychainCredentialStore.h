#pragma once

#include "platform/device/CredentialStore.h"

namespace platform {

// The platform's secret service (keychain, keystore, Secret Service) through QtKeychain.
// Each call waits for the service, at most a few seconds.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(QString service);

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& text) override;

    // Whether the secret service answers at all (a missing entry counts as an answer).
    bool isAvailable();

private:
    QString mService;
};

} // namespace platform
