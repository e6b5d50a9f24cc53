#pragma once

#include "platform/device/SecretService.h"

namespace platform {

// The desktop's or phone's secret service through QtKeychain, never with a clear-text fallback.
class KeychainSecretService : public SecretService
{
public:
    explicit KeychainSecretService(QString service);

    // Waits for the answer, up to 5 s: only the start-up read and the probe do.
    std::optional<QString> read(const QString& key) override;
    void startWrite(const QString& key, const QString& text, std::function<void(bool written)> done) override;

    // Whether the secret service answers at all (a missing entry counts as an answer).
    bool isAvailable();

private:
    QString mService;
};

} // namespace platform
