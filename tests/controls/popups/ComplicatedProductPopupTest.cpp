/*
 * Tests the pop-up in which a guest leaves a name and a phone number to be called back about a
 * product. It is opened through ProductPopupOpener, filled in by typing and sent by a tap, and the
 * request is then followed to the demo server's log. A refused request keeps the pop-up and its
 * fields, an accepted one closes it with an alert, and a tap on the overlay closes it without
 * sending. The helpers open() and send() hold the waits for animations and answers.
 */
#include "controls/popups/ComplicatedProductPopup.h"

#include "Answer.h"
#include "app/DispatchFixture.h"
#include "common/controls/Input.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ProductPopupOpener.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

namespace {

using app::ComplicatedProductPopup;

// The controller and method joined by a slash, as calls() lists them; server.script() takes the
// same two names apart.
const QString SEND_MESSAGE = QStringLiteral("FeedbackController/SendMessage");

// The call-back pop-up in the whole app against the demo server, on the catalogue account.
class ComplicatedProductPopupTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.catalogue"));
        choosePlace(0);
        ASSERT_TRUE(waitForScreen(app::Screens::MAIN));
        ASSERT_TRUE(settle());
    }

    // Gives the newest pop-up of this type after its opening time, or null when none came up, so
    // callers assert on it before use.
    ComplicatedProductPopup* open(const QString& productId)
    {
        app::ProductPopupOpener().openCallBack(app::Place::getProductById(productId));
        advance(0.35);
        const QList<ComplicatedProductPopup*> open = popUps<ComplicatedProductPopup>();
        return open.isEmpty() ? nullptr : open.last();
    }

    // Presses send and waits for the answer to be handled.
    void send(ComplicatedProductPopup* popup)
    {
        // The busy loader of an earlier request has faded out.
        advance(0.35);
        // Counted before the tap, so that a second send in one test waits for its own call and is
        // not satisfied by the first. The assertions here end this helper and not the test that
        // called it.
        const int before = int(calls().count(SEND_MESSAGE));
        testkit::tap(popup->sendButton());
        ASSERT_TRUE(waitForCall(SEND_MESSAGE, before + 1));
        ASSERT_TRUE(settle());
    }

    static QString translated(const QString& key) { return common::LocaleManager::getTranslate(key); }
};

} // namespace

TEST_F(ComplicatedProductPopupTest, SendsNothingUntilBothFieldsAreFilledAndKeepsToTheirLimits)
{
    ComplicatedProductPopup* popup = open("15");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLabel()->text(), "Ask for the price");
    EXPECT_EQ(popup->sendButton()->label(), "CALL ME BACK");
    stage.savePng("complicated-product-popup");

    testkit::tap(popup->sendButton());
    EXPECT_EQ(toastTexts(), QStringList{translated("toast_fill_inputs")});
    // The letters and the dash are dropped one by one and the digits around them stay: 90, 0 and 1
    // make 9001.
    testkit::typeInto(popup->phoneInput(), "90ab0-1");
    EXPECT_EQ(popup->phoneInput()->text(), "9001") << "digits only";
    testkit::tap(popup->sendButton());
    advance(0.2);
    EXPECT_FALSE(calls().contains(SEND_MESSAGE)) << "an empty name sends nothing";

    testkit::typeInto(popup->nameInput(), QString(60, u'n'));
    EXPECT_EQ(popup->nameInput()->text(), QString(50, u'n'));
    // Typing adds to the 9001 already there, which would make 12 digits; the last two, 8 and 9,
    // are cut.
    testkit::typeInto(popup->phoneInput(), "23456789");
    EXPECT_EQ(popup->phoneInput()->text(), "9001234567") << "at most 10 digits";
    EXPECT_FALSE(popup->isClosing());
}

TEST_F(ComplicatedProductPopupTest, AnAcceptedRequestClosesItWithTheSuccessAlertAndAFailureKeepsItOpen)
{
    // A guarded pointer, because an accepted request may delete the pop-up before the checks after
    // it run.
    QPointer<ComplicatedProductPopup> popup = open("15");
    ASSERT_NE(popup, nullptr);
    testkit::typeInto(popup->nameInput(), " Ann");
    testkit::typeInto(popup->phoneInput(), "900123");
    // The scripted failure answers one call; the second send below succeeds with no further
    // scripting.
    server.script("FeedbackController", "SendMessage", demo::Answer::httpError(500, "down"));
    send(popup);
    EXPECT_EQ(toastTexts(), QStringList{translated("TOAST_FAULT_ERROR")});
    EXPECT_FALSE(popup->isClosing()) << "the guest may send again";
    EXPECT_EQ(popup->nameInput()->text(), " Ann");

    send(popup);
    const QJsonObject message = server.log().last().data.value("message").toObject();
    // The phone is the typed 900123 with +7 put before it. The text is the title followed directly
    // by the product id 15, with no blank between them, and then the product's name.
    EXPECT_EQ(message, (QJsonObject{{"phone", "+7900123"},
                                    {"name", " Ann"},
                                    {"title", "Price request"},
                                    {"text", "Price request15 Birthday cake"}}))
        << "a short phone as typed, the name untrimmed";
    EXPECT_TRUE(popup.isNull() || popup->isClosing());
    EXPECT_EQ(alertTexts(), QStringList{translated("ALERT_TEXT_fb_100")});
    advance(0.4);
    EXPECT_TRUE(popUps<ComplicatedProductPopup>().isEmpty());
}

TEST_F(ComplicatedProductPopupTest, ATapOnTheOverlayClosesItUnsent)
{
    ComplicatedProductPopup* popup = open("16");
    ASSERT_NE(popup, nullptr);
    // Both fields are filled with valid values, so the missing request can be put down to the
    // overlay tap and not to the field check.
    testkit::typeInto(popup->nameInput(), "Ann");
    testkit::typeInto(popup->phoneInput(), "9001234567");
    testkit::tapAt(stage.stage(), QPointF(4, 4));
    EXPECT_TRUE(popup->isClosing());
    advance(0.4);
    EXPECT_TRUE(popUps<ComplicatedProductPopup>().isEmpty());
    EXPECT_FALSE(calls().contains(SEND_MESSAGE));
}
