#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {

// Keeps a few named secrets (the guest's credentials) where only this app can read
// them. Implementations never fall back to storing a secret in clear text.
class CredentialStore
{
public:
    virtual ~CredentialStore() = default;

    // The stored text, or nothing when the entry is missing or the store cannot answer.
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when the store could not keep the text.
    virtual bool write(const QString& key, const QString& text) = 0;

    // The platform's secret service under the given service name when it answers,
    // else a store that forgets everything when the process ends.
    static std::unique_ptr<CredentialStore> platformDefault(const QString& service);
};

} // namespace platform
