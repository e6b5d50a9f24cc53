#pragma once

#include <QString>

namespace platform {
class DisplayObject;
}

namespace app {

struct ProductObject;

// The pop-ups the add-to-cart decision opens. ProductPopupOpener opens the real ones; a test
// brings its own to watch what is opened.
class ProductPopups
{
public:
    virtual ~ProductPopups() = default;

    // The call-back request for a product ordered by phone.
    virtual void openCallBack(const ProductObject& product) = 0;
    // The variant choice; it fills the cart itself.
    virtual void openVariants(const QString& productId) = 0;
    // The modifier choice with its stepper at the amount; its operation events are sent on
    // the object returned (null when nothing opened).
    virtual platform::DisplayObject* openModifiers(const QString& productId, int amount) = 0;
};

} // namespace app
