/*
 * Drives the whole app for the tests: it starts an edition, opens screens, signs a guest in and
 * reads back the toasts and alerts on the stage. Work that runs asynchronously is awaited by
 * polling a condition up to a time limit, mostly through settle() and waitForCall(). The answers
 * come from the test server, which shownForAnswer() scripts for one request at a time. An ASSERT
 * in a void helper leaves only that helper, so a test that must stop there has to check for a
 * fatal failure itself.
 */
#include "DispatchFixture.h"

#include "common/controls/ClBusyLoader.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "data/Cart.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "support/DisplayTree.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

#include <QTest>

using app::Screens;

// The probes are registered on the main controller's navigator, hence after start().
void DispatchFixture::startWithProbes(const QString& edition)
{
    start(edition);
    ProbeScreen::registerLaterScreens(*main->navigator());
}

void DispatchFixture::startAtMain(const QString& edition)
{
    startWithProbes(edition);
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // Lets the requests made during the start finish, so that they do not mix with the test's own.
    ASSERT_TRUE(settle());
}

// The event leaves from whichever screen is active, even if the data's "screen" names another: the
// demo tour sends as Screens::BASE while a menu level is active.
void DispatchFixture::send(const QVariantMap& data)
{
    main->navigator()->activeScreen()->dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

void DispatchFixture::open(const QString& screen)
{
    main->navigator()->pushScreen(screen);
    ASSERT_TRUE(waitForScreen(screen));
}

// Products, payment and delivery are set once the check is already open, so whatever it reads
// while opening is the earlier state. The payment is one of the PayTypes ids, and delivery id 1 is
// DeliveryType::COURIER.
void DispatchFixture::openCheck(int paysystem)
{
    open(Screens::CART);
    open(Screens::CHECK);
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 2}, {"price", 450}}));
    app::User::setPaysystem(paysystem);
    app::User::setDelivery({{"id", 1}});
}

// Lists the ids from the bottom up, with the active screen last: after openCheck() the list ends
// in "cartScreen", "checkScreen".
QStringList DispatchFixture::stack() const
{
    QStringList ids;
    for (const auto& entry : main->navigator()->history())
        ids.append(entry.id);
    ids.append(main->activeScreenId());
    return ids;
}

// Signs in by the app's own two requests. The first must have brought a session before the second
// can trade it, with the server's SMS code as password, for a token.
void DispatchFixture::signIn(const QString& digits)
{
    app::User::login().login = digits;
    app::ApiRequests::sendCodeToPhone();
    ASSERT_TRUE(testkit::waitUntil([] { return !app::User::auth().session.isEmpty(); }, WAIT_MS));
    app::User::login().password = server.credentials().smsCode();
    app::ApiRequests::createTokenBySession();
    ASSERT_TRUE(testkit::waitUntil([] { return app::User::isAuthed(); }, WAIT_MS));
    // Waits for this call to arrive before settling: settle() succeeds at once on an empty list,
    // which would be too early if the request had not been made yet.
    ASSERT_TRUE(waitForCall("LoyaltyController/GetTransactions"));
    ASSERT_TRUE(settle());
}

// Succeeds as soon as the request list is empty. On a timeout it adds a non-fatal failure for each
// request left, with its state, so that the whole list shows up in the test's output.
bool DispatchFixture::settle(int milliseconds)
{
    if (testkit::waitUntil([] { return common::RequestManager::requests().isEmpty(); }, milliseconds))
        return true;
    for (const common::RequestManagerModel& record : std::as_const(common::RequestManager::requests()))
        ADD_FAILURE() << "still in flight: " << record.request->service.toStdString() << "/"
                      << record.request->method.toStdString() << " " << record.state.toStdString();
    return false;
}

// Counts over the whole record of calls, so an earlier call satisfies it too; to await a second
// one, pass 2.
bool DispatchFixture::waitForCall(const QString& call, int count, int milliseconds)
{
    return testkit::waitUntil([this, call, count] { return calls().count(call) >= count; }, milliseconds);
}

QStringList DispatchFixture::toastTexts()
{
    QStringList texts;
    // Toasts on their way out are skipped. One without a bubble still adds an entry, so the list's
    // size is the number of open toasts.
    for (const common::Toast* toast : popUps<common::Toast>())
        if (!toast->isClosing())
            texts.append(toast->bubble() ? toast->bubble()->text() : QString());
    return texts;
}

QStringList DispatchFixture::alertTitles()
{
    stage.validate();
    return testkit::alertTitles(popUps<common::AlertPopup>());
}

QStringList DispatchFixture::alertTexts()
{
    stage.validate();
    return testkit::alertTexts(popUps<common::AlertPopup>());
}

// Labels come alert by alert and are not merged: two open alerts with the same button give two
// entries, so a size of 1 means a single button in all.
QStringList DispatchFixture::alertButtons()
{
    stage.validate();
    QStringList labels;
    for (common::AlertPopup* alert : popUps<common::AlertPopup>()) {
        if (alert->isClosing())
            continue;
        for (platform::ButtonGroup* row : testkit::below<platform::ButtonGroup>(alert))
            for (int i = 0; i < row->numButtons(); ++i)
                labels.append(row->buttonAt(i)->label());
    }
    return labels;
}

void DispatchFixture::pressAlertButton(const QString& label)
{
    stage.validate();
    for (common::AlertPopup* alert : popUps<common::AlertPopup>()) {
        if (alert->isClosing())
            continue;
        for (platform::ButtonGroup* row : testkit::below<platform::ButtonGroup>(alert))
            for (int i = 0; i < row->numButtons(); ++i)
                if (row->buttonAt(i)->label() == label) {
                    testkit::tap(row->buttonAt(i));
                    // Leaves both loops right after the tap, since the tap may close the alert
                    // whose rows are being walked.
                    return;
                }
    }
    ADD_FAILURE() << "no alert button " << label.toStdString();
}

// Waits in real time while events are still processed, so timers and replies go on. Fractions of a
// millisecond are cut off: 0.25 waits 250 ms, 0.0005 none.
void DispatchFixture::advance(double seconds)
{
    QTest::qWait(int(seconds * 1000));
}

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison of Shown
// values with it, so it has to stay in the namespace of Shown.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << "toasts {" << shown.toasts.join(", ").toStdString() << "} titles {"
         << shown.titles.join(", ").toStdString() << "} texts {" << shown.texts.join(", ").toStdString()
         << "} buttons {" << shown.buttons.join(", ").toStdString() << "}";
}

// Makes the keys translate to themselves, so that a pop-up shows the key it was built from. The
// table goes to the current locale only; after a change of language the keys have to be added
// again.
void DispatchFixture::echoKeys(const QStringList& keys)
{
    QJsonObject table;
    for (const QString& key : keys)
        table.insert(key, key);
    common::LocaleManager::addVocabulary(common::LocaleManager::locale(), table);
}

Shown DispatchFixture::shownForAnswer(const QString& code, const QString& service, const QString& method,
                                      const QJsonObject& data)
{
    // The answer is scripted before the request goes out, or the server could reply without it.
    server.script(service, method, demo::Answer::reply(code, data));
    app::ApiRequests::sendRequest(common::RequestModel::create(service, method, {}, false));
    settle();
    // The snapshot comes before the hiding below because closing toasts and buttons of closing
    // alerts are left out of it. Hiding them then keeps this answer's pop-ups from being counted
    // with the next one's.
    const Shown shown{toastTexts(), alertTitles(), alertTexts(), alertButtons()};
    for (common::Toast* toast : popUps<common::Toast>())
        toast->hide();
    for (common::AlertPopup* alert : popUps<common::AlertPopup>())
        alert->hide();
    return shown;
}

// Expects a toast and no alert: code "12" gives the text "TOAST_12". This matches only if the key
// was passed to echoKeys() or has no other translation.
Shown DispatchFixture::toastFor(const QString& code)
{
    return {{"TOAST_" + code}, {}, {}, {}};
}

// Expects one alert with one button: code "12" gives "ALERT_TITLE_12" and "ALERT_TEXT_12".
Shown DispatchFixture::alertFor(const QString& code, const QString& buttonKey)
{
    return {{}, {"ALERT_TITLE_" + code}, {"ALERT_TEXT_" + code}, {buttonKey}};
}

// The titles still hold one entry, for the one alert; an empty list there would mean that no alert
// is open.
Shown DispatchFixture::errorAlertFor(const QString& code, const QStringList& buttonKeys)
{
    return {{}, {""}, {"ALERT_TEXT_" + code}, buttonKeys};
}
