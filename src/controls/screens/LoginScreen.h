#pragma once

#include "controls/screens/BaseScreen.h"

#include <QJsonObject>

namespace common {
class Input;
}

namespace platform {
class Button;
class Event;
} // namespace platform

namespace app {

class PolicyCheckFragment;

// Signs a guest in with the ten phone digits after "+7" and the four-digit PIN the server
// sends by SMS, and takes an optional invitation code that goes out as the referrer of the
// login. Four states show or fold the edit button, Get PIN, the PIN field and Authorise; the
// fields' changes, the edit button and the answer "cas200" move between them. The shell
// handles the answers first (storing the credentials, closing this screen); this screen only
// moves its state on them. The phone, the PIN and the state are kept across a screen pushed
// over it (the privacy page); the promo code is not.
class LoginScreen : public BaseScreen
{
    Q_OBJECT
public:
    static inline const QString STATE_LOGIN = QStringLiteral("stateLogin");
    static inline const QString STATE_LOGIN_CONFIRM = QStringLiteral("stateLoginConfirm");
    static inline const QString STATE_PIN = QStringLiteral("statePin");
    static inline const QString STATE_PIN_CONFIRM = QStringLiteral("statePinConfirm");
    static constexpr int PIN_DIGITS = 4;
    static constexpr int MAX_CODE_DIGITS = 12;

    LoginScreen();

    const QString& currentState() const { return mCurrentState; }
    void setCurrentState(const QString& state);

    void commitData() override;
    platform::ScreenProperties screenProperties() const override;
    void api_eventHandler(const common::ApiEvent& event) override;

    // The parameters as "key=value" pairs in ascending key order, joined by "&"; keys and
    // values percent-encoded, so that a value cannot add parameters of its own.
    static QString getSortedQuery(const QJsonObject& parameters);

    common::Input* loginInput() const { return mLoginInput; }
    platform::Button* loginEdit() const { return mLoginEdit; }
    common::Input* codeInput() const { return mCodeInput; }
    platform::Button* loginButton() const { return mLoginButton; }
    common::Input* pinInput() const { return mPinInput; }
    platform::Button* pinButton() const { return mPinButton; }
    PolicyCheckFragment* policy() const { return mPolicy; }

protected:
    void initialize() override;
    void back_triggeredHandler() override;

private:
    void field_changeHandler();
    void button_triggeredHandler(platform::Event& event);
    void requestCode();
    void authorise();
    void keepPromoCode();
    static common::Input* digitsInput(int maxChars);

    QString mCurrentState;
    common::Input* mLoginInput = nullptr;
    platform::Button* mLoginEdit = nullptr;
    common::Input* mCodeInput = nullptr;
    platform::Button* mLoginButton = nullptr;
    common::Input* mPinInput = nullptr;
    platform::Button* mPinButton = nullptr;
    PolicyCheckFragment* mPolicy = nullptr;
};

} // namespace app
