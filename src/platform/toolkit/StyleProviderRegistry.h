#pragma once

#include "platform/toolkit/StyleNameFunctionStyleProvider.h"

#include <memory>
#include <vector>

namespace platform {

// The style providers a theme installs: one per control class, made and installed in the
// class's slot on first request. dispose() gives every slot back the provider it had before.
class StyleProviderRegistry
{
public:
    StyleProviderRegistry() = default;
    StyleProviderRegistry(const StyleProviderRegistry&) = delete;
    StyleProviderRegistry& operator=(const StyleProviderRegistry&) = delete;
    ~StyleProviderRegistry();

    StyleNameFunctionStyleProvider& providerFor(StyleProviderSlot& slot);
    bool hasProviderFor(const StyleProviderSlot& slot) const;
    void dispose();

private:
    struct Entry
    {
        StyleProviderSlot* slot;
        StyleProviderSlot previous;
        std::shared_ptr<StyleNameFunctionStyleProvider> provider;
    };
    std::vector<Entry> mEntries;
};

} // namespace platform
