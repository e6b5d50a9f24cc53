/*
 * Builds the login form once, then lets a single state string decide which of its controls are
 * open. Typing in the phone or PIN field goes through one change handler that picks the state from
 * the text lengths, and setCurrentState turns that state into folds and the phone field's lock.
 * The buttons put what was typed into User before a request goes out, and the answer comes back
 * through api_eventHandler as another state change or a cleared PIN. The build flag guards the
 * public entry points, so calls made before initialize has built the fields do nothing.
 */
#include "controls/screens/LoginScreen.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/VerticalFold.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QUrl>

namespace app {

using common::LocaleManager;

namespace {

constexpr qreal EDGE = 16;
// Keys of the kept properties: screenProperties writes these three and commitData reads them back,
// so both must use the same names.
const QString CURRENT_STATE = QStringLiteral("currentState");
const QString LOGIN = QStringLiteral("login");
const QString PIN = QStringLiteral("pin");
const QString UTM_CONTENT = QStringLiteral("utm_content");
const QString CC = QStringLiteral("cc");

// Which of the four folding controls are open in a state; true means open, so setCurrentState
// passes the negated value on as the fold flag.
struct StateLook
{
    bool edit;
    bool getPin;
    bool pin;
    bool authorise;
};

// Maps a state to its open controls, in the order edit, Get PIN, PIN field, Authorise. STATE_PIN
// gives true, true, true, false: Get PIN stays open so that a code can be asked for again, while
// Authorise waits for the last digit. STATE_LOGIN and any unknown text fall through to everything
// closed.
StateLook lookOf(const QString& state)
{
    if (state == LoginScreen::STATE_LOGIN_CONFIRM)
        return {false, true, false, false};
    if (state == LoginScreen::STATE_PIN)
        return {true, true, true, false};
    if (state == LoginScreen::STATE_PIN_CONFIRM)
        return {true, true, true, true};
    return {false, false, false, false};
}

// Both PIN states lock the phone field and make the change handler look at the PIN instead of the
// phone.
bool isPinState(const QString& state)
{
    return state == LoginScreen::STATE_PIN || state == LoginScreen::STATE_PIN_CONFIRM;
}

} // namespace

LoginScreen::LoginScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

// The field takes digits only, which is what lets the change handler judge an entry by its length
// alone.
common::Input* LoginScreen::digitsInput(int maxChars)
{
    auto* input = new common::Input;
    input->setRestrict(QStringLiteral("0-9"));
    input->setMaxChars(maxChars);
    input->setKeyboardType(QStringLiteral("number"));
    return input;
}

void LoginScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK});
    setLayout(common::VerticalLayoutBuilder()
                  .setGap(EDGE)
                  .setPadding(EDGE)
                  .setHorizontalAlign(platform::HorizontalAlign::Justify)
                  .build());

    auto* phoneRow = new platform::LayoutGroup;
    phoneRow->setLayout(common::HorizontalLayoutBuilder()
                            .setGap(EDGE / 2)
                            .setVerticalAlign(platform::VerticalAlign::Middle)
                            .build());
    mLoginInput = digitsInput(Constants::MAX_PHONE_DIGITS);
    mLoginInput->setIsPhone(true);
    mLoginInput->setPhoneCode(Constants::PHONE_CODE);
    mLoginInput->setLayoutData(std::make_shared<platform::LinearLayoutData>(100));
    phoneRow->addChild(mLoginInput);
    mLoginEdit = new platform::Button;
    mLoginEdit->setStyleName(AppTheme::STYLE_BUTTON_QUIET);
    auto* pencil = new platform::Image(Assets::editTexture);
    pencil->setColor(AppTheme::color(ColorName::primary));
    mLoginEdit->setDefaultIcon(pencil);
    phoneRow->addChild(mLoginEdit);
    addChild(phoneRow);

    mCodeInput = digitsInput(MAX_CODE_DIGITS);
    addChild(mCodeInput);
    mLoginButton = new platform::Button;
    mLoginButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    addChild(mLoginButton);
    mPinInput = digitsInput(PIN_DIGITS);
    addChild(mPinInput);
    mPinButton = new platform::Button;
    mPinButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    addChild(mPinButton);
    mPolicy = new PolicyCheckFragment(AppTheme::STYLE_LABEL_CAPTION);
    // The fragment's event is sent on as this screen's own, with the screen's id added to a copy
    // of its data; an entry already called "screen" would be replaced.
    mPolicy->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        QVariantMap stamped = event.data().toMap();
        stamped.insert(QStringLiteral("screen"), Screens::LOGIN);
        dispatchEventWith(common::CustomEvent::EVENT, false, stamped);
    });
    addChild(mPolicy);

    // The promo code field is left out because its text has no part in choosing the state.
    for (common::Input* field : {mLoginInput, mPinInput})
        field->addEventListener(platform::Event::CHANGE, this,
                                [this](platform::Event&) { field_changeHandler(); });
    for (platform::Button* button : {mLoginEdit, mLoginButton, mPinButton})
        button->addEventListener(platform::Event::TRIGGERED, this, &LoginScreen::button_triggeredHandler);

    // The flag must be set before the next two calls, since both return at once while it is false.
    // STATE_LOGIN is only the start: commitData may replace it with a kept state.
    _isBuilt = true;
    setCurrentState(STATE_LOGIN);
    commitData();
}

void LoginScreen::setCurrentState(const QString& state)
{
    if (!_isBuilt)
        return;
    // The current state is null only until the first state is set, so these two are folded
    // directly just once, before the general fold calls below.
    if (mCurrentState.isNull()) {
        VerticalFold::fold(mLoginEdit);
        VerticalFold::fold(mLoginButton);
    }
    mCurrentState = state;
    const StateLook look = lookOf(state);
    VerticalFold::apply(mLoginEdit, !look.edit, this);
    VerticalFold::apply(mLoginButton, !look.getPin, this);
    VerticalFold::apply(mPinInput, !look.pin, this);
    VerticalFold::apply(mPinButton, !look.authorise, this);
    // The phone cannot change while a PIN is awaited, because authorise reads it from the field
    // again and it has to be the number the PIN was asked for. The edit button is the way back.
    mLoginInput->setIsEditable(!isPinState(state));
}

// Can run many times: labels and the policy panel are refreshed at each call, while the kept
// entries are used once.
void LoginScreen::commitData()
{
    if (!_isBuilt)
        return;
    setTitle(LocaleManager::getTranslate(QStringLiteral("SCREEN_LOGIN_TITLE")));
    mLoginInput->setPrompt(LocaleManager::getTranslate(QStringLiteral("SCREEN_LOGIN_INPUT_LOGIN")));
    mCodeInput->setPrompt(LocaleManager::getTranslate(QStringLiteral("screen_login_input_code")));
    mPinInput->setPrompt(LocaleManager::getTranslate(QStringLiteral("SCREEN_LOGIN_INPUT_PIN")));
    mLoginButton->setLabel(LocaleManager::getTranslate(QStringLiteral("SCREEN_LOGIN_BUTTON_LOGIN")));
    mPinButton->setLabel(LocaleManager::getTranslate(QStringLiteral("SCREEN_LOGIN_BUTTON_PIN")));
    mPolicy->commitData();
    mPolicy->setVisible(Place::isEnabledConfidencePanel());
    mPolicy->setIncludeInLayout(Place::isEnabledConfidencePanel());

    if (const platform::ScreenProperties kept = restoredProperties()) {
        const QVariantMap entries = *kept;
        // Cleared at once, so that a later commit does not put old entries over what the guest has
        // typed since. The state is set after both texts, so the kept state has the last word over
        // one chosen from their lengths.
        setRestoredProperties({});
        mLoginInput->setText(entries.value(LOGIN).toString());
        mPinInput->setText(entries.value(PIN).toString());
        const QString state = entries.value(CURRENT_STATE).toString();
        if (!state.isEmpty())
            setCurrentState(state);
    }

    const bool promo = Place::isEnabledLoyalties();
    mCodeInput->setVisible(promo);
    mCodeInput->setIncludeInLayout(promo);
    if (promo) {
        const QJsonObject& parameters = User::installReferrerParams();
        // A non-empty "utm_content" wins and "cc" is the fallback: with an empty "utm_content" and
        // "cc" of "42" the field shows 42.
        QString code = parameters.value(UTM_CONTENT).toString();
        if (code.isEmpty())
            code = parameters.value(CC).toString();
        mCodeInput->setText(code);
    }
}

// Before the build there are no fields to read, so it returns an empty pointer, which commitData
// takes as nothing to restore.
platform::ScreenProperties LoginScreen::screenProperties() const
{
    if (!_isBuilt)
        return {};
    return std::make_shared<QVariantMap>(
        QVariantMap{{CURRENT_STATE, mCurrentState}, {LOGIN, mLoginInput->text()}, {PIN, mPinInput->text()}});
}

void LoginScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!_isBuilt || event.resultCode.isEmpty())
        return;
    if (event.resultCode == u"cas200")
        setCurrentState(STATE_PIN);
    else if (event.resultCode == u"cas301" || event.resultCode == u"cas302" || event.resultCode == u"cas303")
        mPinInput->setText(QString());
}

// Serves both fields; the current state tells which one counts. With PIN_DIGITS at 4, typing the
// fourth digit moves STATE_PIN to STATE_PIN_CONFIRM and deleting one moves it back. Each move is
// made only when the state really differs, so ordinary keystrokes do not start the folds again.
void LoginScreen::field_changeHandler()
{
    if (isPinState(mCurrentState)) {
        const bool complete = mPinInput->text().size() == PIN_DIGITS;
        if (complete && mCurrentState == STATE_PIN)
            setCurrentState(STATE_PIN_CONFIRM);
        else if (!complete && mCurrentState != STATE_PIN)
            setCurrentState(STATE_PIN);
        return;
    }
    const bool complete = mLoginInput->text().size() >= Constants::MIN_PHONE_DIGITS;
    if (complete && mCurrentState == STATE_LOGIN)
        setCurrentState(STATE_LOGIN_CONFIRM);
    else if (!complete && mCurrentState != STATE_LOGIN)
        setCurrentState(STATE_LOGIN);
}

void LoginScreen::button_triggeredHandler(platform::Event& event)
{
    if (event.target() == mLoginEdit) {
        // Leaving the PIN states first makes the handler below measure the phone instead of the
        // PIN. A phone that is already long enough then goes straight on to STATE_LOGIN_CONFIRM.
        setCurrentState(STATE_LOGIN);
        field_changeHandler();
    } else if (event.target() == mLoginButton) {
        requestCode();
    } else if (event.target() == mPinButton) {
        authorise();
    }
}

// The request takes no arguments, so the phone is put into User and written to storage before it
// is sent. The model is new and holds no PIN.
void LoginScreen::requestCode()
{
    common::LoginModel login;
    login.login = mLoginInput->text();
    User::setLogin(login);
    App::writeToStorage();
    ApiRequests::sendCodeToPhone();
}

// The credentials and the referrer both have to be in User before the token request, which is why
// it comes last.
void LoginScreen::authorise()
{
    common::LoginModel login;
    login.login = mLoginInput->text();
    login.password = mPinInput->text();
    User::setLogin(login);
    keepPromoCode();
    ApiRequests::createTokenBySession();
}

// Changes nothing when loyalties are off or the field is empty. Otherwise the code replaces a
// non-empty "cc", or else goes under "utm_content", and the parameters are stored both as an
// object and as a query so that the two agree.
void LoginScreen::keepPromoCode()
{
    const QString code = mCodeInput->text();
    if (!Place::isEnabledLoyalties() || code.isEmpty())
        return;
    QJsonObject parameters = User::installReferrerParams();
    const QString key = parameters.value(CC).toString().isEmpty() ? UTM_CONTENT : CC;
    parameters.insert(key, code);
    User::setInstallReferrerParams(parameters);
    User::setInstallReferrer(getSortedQuery(parameters));
}

// For "cc" of "a&b" and "utm_content" of "x y" the result is "cc=a%26b&utm_content=x%20y". An
// empty object gives an empty string, and a value that is not a string gives its key with nothing
// after the equals sign.
QString LoginScreen::getSortedQuery(const QJsonObject& parameters)
{
    // A QJsonObject keeps its keys in ascending order.
    QStringList pairs;
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(it.key())) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
    }
    return pairs.join(u'&');
}

void LoginScreen::back_triggeredHandler()
{
    // Going back gives up the login, so the setting for an order to follow it is dropped before
    // the base class leaves the screen.
    User::removeSettingByKey(Operations::ORDER_AFTER_LOGIN);
    BaseScreen::back_triggeredHandler();
}

} // namespace app
