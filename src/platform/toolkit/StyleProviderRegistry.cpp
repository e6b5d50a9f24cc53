/*
 * Identifies a control class by the address of its slot, so the slots must outlive the registry.
 * An entry keeps the slot's former provider, which dispose() puts back.
 */
#include "platform/toolkit/StyleProviderRegistry.h"

namespace platform {

StyleProviderRegistry::~StyleProviderRegistry()
{
    dispose();
}

StyleNameFunctionStyleProvider& StyleProviderRegistry::providerFor(StyleProviderSlot& slot)
{
    for (const auto& entry : mEntries)
        if (entry.slot == &slot)
            return *entry.provider;
    auto provider = std::make_shared<StyleNameFunctionStyleProvider>();
    // The entry copies the slot's old provider, so it must be made before the slot is overwritten.
    mEntries.push_back(Entry{&slot, slot, provider});
    slot = provider;
    return *provider;
}

bool StyleProviderRegistry::hasProviderFor(const StyleProviderSlot& slot) const
{
    return std::any_of(mEntries.begin(), mEntries.end(),
                       [&slot](const Entry& entry) { return entry.slot == &slot; });
}

void StyleProviderRegistry::dispose()
{
    for (auto it = mEntries.rbegin(); it != mEntries.rend(); ++it)
        *it->slot = it->previous;
    // With no entries left, the destructor's second dispose() does nothing.
    mEntries.clear();
}

} // namespace platform
