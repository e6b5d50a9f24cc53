#pragma once

#include <memory>

namespace platform {

class Control;

// Gives a control its look when it is initialised.
class StyleProvider
{
public:
    virtual ~StyleProvider() = default;
    virtual void applyStyles(Control* target) = 0;
};

// The class-level provider of a control class. A class that has its own slot declares
//   static StyleProviderSlot& globalStyleProvider();
// and returns it from styleProviderSlot(); a class without one is styled by the slot of the
// nearest base class that has one.
using StyleProviderSlot = std::shared_ptr<StyleProvider>;

} // namespace platform
