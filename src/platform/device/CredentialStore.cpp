#include "platform/device/CredentialStore.h"

#include "platform/device/KeychainCredentialStore.h"
#include "platform/device/MemoryCredentialStore.h"

namespace platform {

std::unique_ptr<CredentialStore> CredentialStore::platformDefault(const QString& service)
{
    auto keychain = std::make_unique<KeychainCredentialStore>(service);
    if (keychain->isAvailable())
        return keychain;
    return std::make_unique<MemoryCredentialStore>();
}

} // namespace platform
