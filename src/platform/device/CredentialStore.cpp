#include "platform/device/CredentialStore.h"

#include "platform/device/KeychainSecretService.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/OrderedCredentialStore.h"

namespace platform {

std::unique_ptr<CredentialStore> CredentialStore::platformDefault(const QString& service)
{
    auto keychain = std::make_unique<KeychainSecretService>(service);
    if (keychain->isAvailable())
        return std::make_unique<OrderedCredentialStore>(std::move(keychain));
    return std::make_unique<MemoryCredentialStore>();
}

} // namespace platform
