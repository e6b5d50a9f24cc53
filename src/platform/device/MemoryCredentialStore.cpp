/*
 * Keeps the entries in a hash: an unknown key reads as nothing, and a write replaces any earlier
 * text and always succeeds.
 */
#include "platform/device/MemoryCredentialStore.h"

namespace platform {

std::optional<QString> MemoryCredentialStore::read(const QString& key)
{
    const auto found = mEntries.constFind(key);
    if (found == mEntries.constEnd())
        return std::nullopt;
    return *found;
}

bool MemoryCredentialStore::write(const QString& key, const QString& text)
{
    mEntries.insert(key, text);
    return true;
}

} // namespace platform
