#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The platform's keeper of secrets, as the credential store drives it: a read that the
// caller waits for (only at start-up), and a write that reports its end later, so that
// nothing runs an event loop of its own while the app goes on.
class SecretService
{
public:
    virtual ~SecretService() = default;

    // The stored text, or nothing when the entry is missing or the service cannot answer.
    virtual std::optional<QString> read(const QString& key) = 0;
    // Starts writing; done(written) is called once, on the app's thread, when the write ends.
    virtual void startWrite(const QString& key, const QString& text,
                            std::function<void(bool written)> done) = 0;
};

} // namespace platform
