/*
 * Covers the login screen twice: alone, with hand-made answers that move it between its four
 * states, and inside the running app against a demo server. The states run from typing the phone,
 * through asking for a code, to typing the PIN and confirming it, and each folds a different set
 * of parts in or out. Folding takes time, so both fixtures move a clock forward before they look
 * at or tap a part. User holds the sign-in data, the settings and the order mark that outlive the
 * screen.
 */
#include "controls/screens/LoginScreen.h"

#include "../OrderFormKit.h"
#include "app/DispatchFixture.h"
#include "common/controls/Input.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "data/App.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "support/HandClock.h"
#include "support/Ink.h"
#include "support/KeyInput.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QFile>

namespace {

using app::LoginScreen;
using app::Screens;
using app::User;

// The type is SUCCESS even for a refusal such as cas301: the request got its answer, and the
// result code carries the verdict.
common::ApiEvent answer(const QString& code)
{
    common::ApiEvent event;
    event.type = common::ApiEvent::SUCCESS;
    event.resultCode = code;
    return event;
}

// Which of the four folding parts show, and whether the phone can be typed in.
struct Look
{
    bool edit;
    bool getPin;
    bool pin;
    bool authorise;
    bool phoneEditable;

    // Lets a test compare all five flags in one EXPECT_EQ.
    bool operator==(const Look&) const = default;
    // GoogleTest finds this by argument lookup and prints the named flags on a failure instead of
    // raw bytes.
    friend void PrintTo(const Look& look, std::ostream* out)
    {
        *out << "edit " << look.edit << " getPin " << look.getPin << " pin " << look.pin << " authorise "
             << look.authorise << " phoneEditable " << look.phoneEditable;
    }
};

// A part counts as shown only when fully unfolded: one still folding, with scaleY between 0 and 1,
// does not.
bool shows(const platform::DisplayObject* part)
{
    return part->isVisible() && part->scaleY() == 1;
}

class LoginScreenTest : public OrderFormTest
{
protected:
    // Loads the account before the screen is built. The loyalty option decides whether the promo
    // code field appears.
    LoginScreen* showLogin(bool loyalties = true)
    {
        loadAccount(
            {{"LOYALTY_SYSTEM_ENABLED", loyalties ? "Y" : "N"}, {"PERSONAL_CONFIDENCE_PANEL_ENABLE", "Y"}});
        return showScreen<LoginScreen>();
    }

    // Moves the clock past the folding before reading, so the result is the look at rest. Calling
    // it therefore changes the time for whatever runs next.
    Look look(const LoginScreen* screen)
    {
        clock.advance(0.35);
        return {shows(screen->loginEdit()), shows(screen->loginButton()), shows(screen->pinInput()),
                shows(screen->pinButton()), screen->loginInput()->isEditable()};
    }

    testkit::HandClock clock;
};

// Getting from LOGIN to LOGIN_CONFIRM adds only the Get PIN button, and from PIN to PIN_CONFIRM
// only the authorise button. In both PIN states the phone is locked and the edit button is there
// to unlock it.
const Look LOGIN{false, false, false, false, true};
const Look LOGIN_CONFIRM{false, true, false, false, true};
const Look PIN{true, true, true, false, false};
const Look PIN_CONFIRM{true, true, true, true, false};

TEST_F(LoginScreenTest, TheFieldsTheButtonsAndTheAnswersMoveTheState)
{
    LoginScreen* screen = showLogin();
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_LOGIN);
    EXPECT_EQ(look(screen), LOGIN);

    // typeInto adds to what the field holds, so nine digits and then "0" cross the limit of ten
    // exactly at the second call.
    testkit::typeInto(screen->loginInput(), "123456789");
    EXPECT_EQ(look(screen), LOGIN) << "nine digits";
    testkit::typeInto(screen->loginInput(), "0");
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_LOGIN_CONFIRM);
    EXPECT_EQ(look(screen), LOGIN_CONFIRM) << "the tenth digit";
    testkit::eraseIn(screen->loginInput());
    EXPECT_EQ(look(screen), LOGIN) << "one digit deleted";
    testkit::typeInto(screen->loginInput(), "0");
    testkit::typeInto(screen->pinInput(), "12");
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_LOGIN_CONFIRM) << "the PIN moves nothing here";

    screen->api_eventHandler(answer("cas200"));
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_PIN);
    EXPECT_EQ(look(screen), PIN);
    // Removes the "12" typed earlier; with it left in place, the four digits would make six.
    screen->pinInput()->setText("");
    testkit::typeInto(screen->pinInput(), "4321");
    EXPECT_EQ(look(screen), PIN_CONFIRM) << "four digits";
    // The phone is down to nine digits, yet the state holds: each field moves the state only in
    // its own half of the login.
    testkit::eraseIn(screen->loginInput());
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_PIN_CONFIRM) << "the phone moves nothing here";

    screen->api_eventHandler(answer("cas301"));
    EXPECT_EQ(screen->pinInput()->text(), "") << "a wrong PIN is emptied";
    EXPECT_EQ(look(screen), PIN);

    testkit::typeInto(screen->pinInput(), "1234");
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_PIN_CONFIRM);
    // The answer to a code request leads to PIN without looking at the field, so the authorise
    // button folds away even though "1234" is still there.
    screen->api_eventHandler(answer("cas200"));
    EXPECT_EQ(look(screen), PIN) << "a second Get PIN, although the PIN still holds four digits";
    EXPECT_EQ(screen->pinInput()->text(), "1234");

    // Puts back the digit erased above, because the edit button is to be tried with a complete
    // phone.
    screen->loginInput()->setText("1234567890");
    testkit::tap(screen->loginEdit());
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_LOGIN_CONFIRM) << "edit with a full phone";
    EXPECT_EQ(look(screen), LOGIN_CONFIRM);
    kit.stage.savePng("login-state-login-confirm");
}

TEST_F(LoginScreenTest, TheEditPencilShowsInThePrimaryColour)
{
    LoginScreen* screen = showLogin();
    testkit::typeInto(screen->loginInput(), "1234567890");
    // The pencil shows only once the code has been sent, so the screen is brought to the PIN state
    // first.
    screen->api_eventHandler(answer("cas200"));
    ASSERT_EQ(look(screen), PIN);
    // The deepest ink is the pencil's on a white ground.
    kit.stage.stage().setColor(Qt::white);
    const QColor primary = QColor::fromRgb(app::AppTheme::color(app::ColorName::primary));
    // Compares the ink found on the stage with the theme's colour and allows a gap of up to 8
    // instead of asking for an exact match.
    EXPECT_LE(testkit::channelGap(testkit::inkOf(kit.stage, screen->loginEdit()->defaultIcon()), primary), 8);
    kit.stage.savePng("login-edit-pencil");
}

TEST_F(LoginScreenTest, ThePromoFieldAndThePrivacyCaptionFollowTheAccount)
{
    // The code is stored as utm_content beside the campaign; the screen puts only the code, 77,
    // into the field.
    User::setInstallReferrerParams({{"utm_campaign", "invitation"}, {"utm_content", "77"}});
    LoginScreen* screen = showLogin();
    EXPECT_TRUE(screen->codeInput()->isVisible());
    EXPECT_EQ(screen->codeInput()->text(), "77") << "a code of this run comes back";
    EXPECT_TRUE(screen->policy()->isVisible());
    kit.stage.savePng("login-state-login");
    // Takes the first screen down before another is built for an account without loyalty.
    screen->dispose();

    screen = showLogin(false);
    EXPECT_FALSE(screen->codeInput()->isVisible());
    EXPECT_FALSE(screen->codeInput()->includeInLayout());
}

TEST_F(LoginScreenTest, TheReferrerIsSortedAndEncoded)
{
    // Keys come out in alphabetical order, and & and = are escaped inside keys and values: "a&b=c"
    // becomes a%26b%3Dc. Unescaped, it would read as a further parameter b with the value c. No
    // parameters give an empty text.
    const struct
    {
        QJsonObject parameters;
        QString query;
    } cases[] = {
        {{{"utm_content", "1234"}, {"utm_campaign", "invitation"}},
         "utm_campaign=invitation&utm_content=1234"},
        {{{"utm_campaign", "invitation"}, {"utm_content", "a&b=c"}},
         "utm_campaign=invitation&utm_content=a%26b%3Dc"},
        {{{"k&y", "v"}}, "k%26y=v"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoginScreen::getSortedQuery(c.parameters), c.query) << c.query.toStdString();
}

// The login screen in the whole app against the demo server.
class LoginScreenRunTest : public DispatchFixture
{
protected:
    // Registers the login screen before waiting for the main one, then lets the start-up requests
    // finish so that they do not mix with those of a test.
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.profile"));
        main->navigator()->addScreen(Screens::LOGIN, [] { return new LoginScreen; });
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        ASSERT_TRUE(settle());
    }

    // Lays the screen out and moves the clock a little before handing it over; the result is
    // null-checked by the test where the screen is first used.
    LoginScreen* openLogin()
    {
        open(Screens::LOGIN);
        stage.validate();
        advance(0.1);
        return activeScreen<LoginScreen>();
    }

    // Phone, Get PIN, the server's code; waits for the PIN state.
    void askForCode(LoginScreen* screen, const QString& digits = QStringLiteral("1234567890"))
    {
        testkit::typeInto(screen->loginInput(), digits);
        // The Get PIN button unfolds only after the tenth digit, so it needs this time before it
        // can be tapped.
        advance(0.35);
        testkit::tap(screen->loginButton());
        // The state changes when the server's answer arrives, which takes real time; moving the
        // clock alone would not bring it.
        ASSERT_TRUE(testkit::waitUntil([screen] { return screen->currentState() == LoginScreen::STATE_PIN; },
                                       WAIT_MS));
        advance(0.35);
    }

    // Returns an empty text when the file cannot be opened, so a caller has to rule that out
    // before checking that something is absent.
    QString stateFileText() const
    {
        QFile file(stateFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(LoginScreenRunTest, SignsInWithoutSendingOrFilingThePin)
{
    LoginScreen* screen = openLogin();
    ASSERT_NE(screen, nullptr);
    askForCode(screen);
    const demo::LoggedRequest code = server.log().of("ClientAuthService", "SendCodeToPhone").last();
    EXPECT_TRUE(code.accepted()) << code.problems.join("; ").toStdString();
    EXPECT_EQ(code.data.value("phone").toString(), "+71234567890");
    EXPECT_FALSE(code.body.contains("signature")) << "unsigned";
    stage.savePng("login-state-pin");

    // The promo code travels with the token request as utm_content, next to the invitation
    // campaign, and is looked for there below.
    testkit::typeInto(screen->codeInput(), "1234");
    testkit::typeInto(screen->pinInput(), server.credentials().smsCode());
    advance(0.35);
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_PIN_CONFIRM);
    stage.savePng("login-state-pin-confirm");
    testkit::tap(screen->pinButton());
    // The profile request shows that the token was accepted; only then is the return to the main
    // screen awaited.
    ASSERT_TRUE(waitForCall("ProfileController/GetProfile"));
    ASSERT_TRUE(waitForScreen(Screens::MAIN)) << "the login is popped";
    ASSERT_TRUE(settle());

    const demo::LoggedRequest token = server.log().of("ClientAuthService", "CreateTokenBySession").last();
    EXPECT_TRUE(token.accepted()) << token.problems.join("; ").toStdString();
    EXPECT_EQ(token.resultCode, "cas300");
    EXPECT_EQ(token.data.value("referrer").toString(), "utm_campaign=invitation&utm_content=1234");
    const QString pin = server.credentials().smsCode();
    // Searches the raw body of every logged request, not just the token's. The quotes limit the
    // match to the PIN as a value of its own, not as digits within a longer number.
    for (const demo::LoggedRequest& entry : server.log().entries())
        EXPECT_FALSE(QString::fromUtf8(entry.rawBody).contains("\"" + pin + "\""))
            << entry.method.toStdString();

    EXPECT_TRUE(User::isAuthed());
    const QString file = stateFileText();
    // An empty text would pass all the checks for absence that follow.
    ASSERT_FALSE(file.isEmpty());
    // Each as a JSON text, as a file would hold it: the PIN's digits alone are also part of the phone.
    for (const QString& secret : {pin, User::auth().token, User::auth().refreshToken, User::auth().session})
        EXPECT_FALSE(file.contains("\"" + secret + "\"")) << secret.toStdString();
    // The secrets may be spread over two entries, so both are joined before the search; a missing
    // entry counts as empty text.
    const QString stored = secrets->read(app::App::AUTH).value_or(QString()) +
                           secrets->read(app::App::LOGIN).value_or(QString());
    for (const QString& secret : {pin, User::auth().token, User::auth().refreshToken, User::auth().session})
        EXPECT_TRUE(stored.contains("\"" + secret + "\"")) << secret.toStdString();
}

TEST_F(LoginScreenRunTest, AnOrderMarkedBeforeTheLoginContinuesAndBackDropsTheMark)
{
    // The mark says that the guest came to log in from an order. Leaving with back gives that
    // order up, so the setting must be gone altogether, not merely false.
    User::setSettingByKey(app::Operations::ORDER_AFTER_LOGIN, true);
    LoginScreen* screen = openLogin();
    testkit::pressBack(stage.stage());
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_FALSE(User::getSettingByKey(app::Operations::ORDER_AFTER_LOGIN).isValid()) << "back drops it";

    // Back has dropped the mark, so it is set again for the run that does log in.
    User::setSettingByKey(app::Operations::ORDER_AFTER_LOGIN, true);
    screen = openLogin();
    askForCode(screen);
    testkit::typeInto(screen->pinInput(), server.credentials().smsCode());
    advance(0.35);
    testkit::tap(screen->pinButton());
    // The check request proves that the order went on by itself after the login, and the mark is
    // used up, so a later login does not repeat it.
    ASSERT_TRUE(waitForCall("OrderController/CreateCheck"));
    EXPECT_FALSE(User::getSettingByKey(app::Operations::ORDER_AFTER_LOGIN).isValid());
}

TEST_F(LoginScreenRunTest, ThePrivacyPageGivesBackThePhoneThePinAndTheState)
{
    LoginScreen* screen = openLogin();
    askForCode(screen);
    // Two digits leave the PIN unfinished, so the state to be restored is PIN and not PIN_CONFIRM.
    testkit::typeInto(screen->pinInput(), "12");
    testkit::tap(screen->policy()->linkLabel());
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    send({{"screen", Screens::BASE}, {"operation", app::Operations::BACK}});
    ASSERT_TRUE(waitForScreen(Screens::LOGIN));

    // Looked up again, since the screen shown after the return need not be the object from before.
    // What is checked below must have been carried over the visit to the privacy page.
    screen = activeScreen<LoginScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->loginInput()->text(), "1234567890");
    EXPECT_EQ(screen->pinInput()->text(), "12");
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_PIN);
    EXPECT_FALSE(screen->loginInput()->isEditable());
    advance(0.4);
    stage.savePng("login-state-pin-restored");
}

TEST_F(LoginScreenRunTest, TheServerRefusesAPhoneAndTooManyCodeRequests)
{
    LoginScreen* screen = openLogin();
    // Ten digits satisfy the form, so the phone is sent and it is the server that refuses it with
    // cas201.
    testkit::typeInto(screen->loginInput(), "0000000000");
    advance(0.35);
    testkit::tap(screen->loginButton());
    ASSERT_TRUE(waitForCall("ClientAuthService/SendCodeToPhone"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.log().last().resultCode, "cas201");
    EXPECT_EQ(screen->currentState(), LoginScreen::STATE_LOGIN_CONFIRM) << "the guest may correct it";

    QStringList codes;
    // Goes past the screen to send four requests for one phone. The refused one above was the
    // first in the log, so round 0 waits for the second call and round 3 for the fifth.
    for (int request = 0; request < 4; ++request) {
        User::login().login = QStringLiteral("1112223344");
        app::ApiRequests::sendCodeToPhone();
        ASSERT_TRUE(waitForCall("ClientAuthService/SendCodeToPhone", request + 2));
        codes.append(server.log().last().resultCode);
    }
    // Three codes are granted for the same phone and the fourth request is turned down; the
    // refused number before it does not count towards them.
    EXPECT_EQ(codes, QStringList({"cas200", "cas200", "cas200", "cas203"}));
}

} // namespace
