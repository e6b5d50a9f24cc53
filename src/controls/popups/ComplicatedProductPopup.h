#pragma once

#include "controls/popups/DialogPopup.h"
#include "models/ProductObject.h"

namespace common {
class Input;
}

namespace platform {
class Button;
class Label;
} // namespace platform

namespace app {

// The call-back request for a product that cannot be ordered in the app
// ("complicatedProductPopup"): a title with a close button, the explanation, the guest's name
// (at most 50 characters) and phone digits after "+7" (at most 10), and the send button. With
// both filled it keeps the message as the guest's feedback message and sends it ("SendMessage"
// on the busy loader); otherwise a toast asks to fill the fields. It stays open with its
// fields: the main controller closes it when the server accepts. A tap on the overlay, the
// close button and the back key close it unsent. It reports nothing, not even its close.
class ComplicatedProductPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static constexpr qreal GAP = 16;
    static constexpr int MAX_NAME_CHARS = 50;

    explicit ComplicatedProductPopup(const ProductObject& product);

    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* textLabel() const { return mText; }
    platform::Button* closeButton() const { return mClose; }
    common::Input* nameInput() const { return mName; }
    common::Input* phoneInput() const { return mPhone; }
    platform::Button* sendButton() const { return mSend; }

protected:
    void initialize() override;
    void overlayTriggered() override { hide(); }

private:
    void send();

    ProductObject mProduct;
    platform::Label* mTitle = nullptr;
    platform::Button* mClose = nullptr;
    platform::Label* mText = nullptr;
    common::Input* mName = nullptr;
    common::Input* mPhone = nullptr;
    platform::Button* mSend = nullptr;
};

} // namespace app
