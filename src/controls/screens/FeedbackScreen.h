#pragma once

#include "controls/screens/BaseScreen.h"

namespace common {
class Area;
class Input;
} // namespace common

namespace platform {
class Button;
class LayoutGroup;
class Label;
} // namespace platform

namespace app {

class PolicyCheckFragment;

// The message to technical support: phone, name, subject and text on a card, the privacy
// caption (when the account shows it) and Send in a white bar at the bottom. Send checks the
// fields in order (ten phone digits, a name, a subject, a text), the first failure showing its
// toast and marking its field; a sound message goes out as "+7" and the digits, name, subject
// and text, and the screen goes back at once. The shell thanks the guest when the server has
// the message ("fb_100") and says so when it has not. A signed-in guest finds phone and name
// filled.
class FeedbackScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr int MAX_NAME_CHARS = 50;
    static constexpr int MAX_MESSAGE_CHARS = 1000;

    FeedbackScreen();

    void commitData() override;

    common::Input* phoneInput() const { return mPhone; }
    common::Input* nameInput() const { return mName; }
    common::Input* subjectInput() const { return mSubject; }
    common::Area* messageArea() const { return mMessage; }
    platform::Label* counterLabel() const { return mCounter; }
    PolicyCheckFragment* policy() const { return mPolicy; }
    platform::Button* sendButton() const { return mSend; }

protected:
    void initialize() override;

private:
    void updateCounter();
    // The key of the first failing field's toast, marking that field; "" when all hold.
    QString firstFailure();
    void send();

    common::Input* mPhone = nullptr;
    common::Input* mName = nullptr;
    common::Input* mSubject = nullptr;
    common::Area* mMessage = nullptr;
    platform::Label* mCounter = nullptr;
    platform::LayoutGroup* mBar = nullptr;
    PolicyCheckFragment* mPolicy = nullptr;
    platform::Button* mSend = nullptr;
};

} // namespace app
