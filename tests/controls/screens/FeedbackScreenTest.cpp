/*
 * Drives the feedback form through the running app and a demo server: what it refuses to send,
 * what it sends and how it reacts to the answer. SetUp starts the app and registers the form,
 * openForm brings it up, and the tests then fill it, tap send and look at toasts, alerts and the
 * server's log. Toasts stay up for a while on the test's clock, so time is moved on before a tap
 * that an earlier toast could disturb.
 */
#include "controls/screens/FeedbackScreen.h"

#include "Answer.h"
#include "app/DispatchFixture.h"
#include "common/controls/Area.h"
#include "common/controls/Input.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

namespace {

using app::FeedbackScreen;
using app::Screens;
using app::User;
using common::LocaleManager;

// Controller and method joined by a slash, the form in which calls() lists a request and
// waitForCall looks for it.
const QString SEND_MESSAGE = QStringLiteral("FeedbackController/SendMessage");

// The feedback form in the whole app against the demo server.
class FeedbackScreenTest : public DispatchFixture
{
protected:
    // The form is registered before the wait for the main screen, and settle then lets the
    // start-up traffic finish, so a test begins with a quiet app.
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.profile"));
        main->navigator()->addScreen(Screens::FEEDBACK, [] { return new FeedbackScreen; });
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        ASSERT_TRUE(settle());
    }

    // Opens the form, lays it out and moves the clock a little before looking up the active
    // screen. The tests check the result for null before they use it.
    FeedbackScreen* openForm()
    {
        open(Screens::FEEDBACK);
        stage.validate();
        advance(0.1);
        return activeScreen<FeedbackScreen>();
    }

    // Expected texts go through the same translation as the app's, so the tests hold in whatever
    // language is active.
    static QString translated(const char* key)
    {
        return LocaleManager::getTranslate(QString::fromLatin1(key));
    }
};

TEST_F(FeedbackScreenTest, TheFirstFailingFieldAloneIsToldAndNothingGoesOut)
{
    // The rows follow the order of the checks: phone, name, subject, text. Nine digits fail as a
    // phone and ten pass. The second row leaves three fields empty, yet only the phone is marked;
    // an empty message gets a toast but marks none of the three inputs.
    const struct
    {
        const char* phone;
        const char* name;
        const char* subject;
        const char* text;
        const char* toast;
        int marked; // 0 phone, 1 name, 2 subject, -1 none
    } cases[] = {
        {"123456789", "Ann", "Late", "Where is it?", "toast_feedback_phone_is_not_valid", 0},
        {"", "", "", "Where is it?", "toast_feedback_phone_is_not_valid", 0},
        {"1234567890", "", "Late", "Where is it?", "toast_feedback_name_is_not_valid", 1},
        {"1234567890", "Ann", "", "", "toast_feedback_title_is_not_valid", 2},
        {"1234567890", "Ann", "Late", "", "toast_feedback_text_is_not_valid", -1},
    };
    FeedbackScreen* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->policy()->isVisible()) << "the account shows the privacy caption";
    stage.savePng("feedback-screen");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        form->phoneInput()->setText(c.phone);
        form->nameInput()->setText(c.name);
        form->subjectInput()->setText(c.subject);
        form->messageArea()->setText(c.text);
        // Clears the marks of the previous row, so that an error seen after the tap comes from
        // this one.
        for (common::Input* field : {form->phoneInput(), form->nameInput(), form->subjectInput()})
            field->setIsError(false);
        advance(3.5); // the earlier toast has gone
        testkit::tap(form->sendButton());
        EXPECT_EQ(toastTexts(), QStringList{translated(c.toast)});
        const QList<common::Input*> fields{form->phoneInput(), form->nameInput(), form->subjectInput()};
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i]->isError(), i == c.marked) << i;
    }
    EXPECT_FALSE(calls().contains(SEND_MESSAGE));
    EXPECT_EQ(activeScreen<FeedbackScreen>(), form);
}

TEST_F(FeedbackScreenTest, ASoundMessageGoesOutTheFormLeavesAndTheThanksWaitForTheServer)
{
    signIn(QStringLiteral("1234567890"));
    FeedbackScreen* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->phoneInput()->text(), "1234567890") << "a signed-in guest's phone";
    EXPECT_EQ(form->nameInput()->text(), "Anna");
    EXPECT_EQ(form->subjectInput()->text(), "");
    testkit::typeInto(form->subjectInput(), "Late");
    testkit::typeInto(form->messageArea(), "Where is it?");
    // "Where is it?" has 12 characters, counting the spaces and the question mark.
    EXPECT_EQ(form->counterLabel()->text(), "12 from 1000");

    // Has to come before the tap: the held answer opens a gap in which the form has already closed
    // but the thanks must not show yet.
    server.holdNext("FeedbackController", "SendMessage");
    advance(3.5); // the sign-in's toast has gone from over the button
    testkit::tap(form->sendButton());
    ASSERT_TRUE(waitForScreen(Screens::MAIN)) << "back at once";
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    const demo::LoggedRequest sent = server.log().of("FeedbackController", "SendMessage").last();
    EXPECT_TRUE(sent.accepted()) << "signed";
    // The form holds ten digits; the request carries them with +7 in front.
    EXPECT_EQ(sent.data.value("message").toObject(),
              (QJsonObject{
                  {"phone", "+71234567890"}, {"name", "Anna"}, {"title", "Late"}, {"text", "Where is it?"}}));
    EXPECT_TRUE(alertTitles().isEmpty()) << "no thanks before the answer";

    server.releaseHeld();
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertTitles(), QStringList{translated("alert_title_feedback")});
    stage.savePng("feedback-thanks");
}

TEST_F(FeedbackScreenTest, ARefusedMessageSaysSoAndStaysForAnotherTry)
{
    // Scripts the refusal before anything is sent, so the first message already meets it.
    server.script("FeedbackController", "SendMessage", demo::Answer::reply("fb_101"));
    FeedbackScreen* form = openForm();
    ASSERT_NE(form, nullptr);
    form->phoneInput()->setText("1234567890");
    form->nameInput()->setText("Ann");
    form->subjectInput()->setText("Late");
    // Fills the message exactly to its limit, so the single letter typed next must be rejected.
    form->messageArea()->setText(QString(FeedbackScreen::MAX_MESSAGE_CHARS, u'a'));
    EXPECT_EQ(form->counterLabel()->text(), "1000 from 1000");
    testkit::typeInto(form->messageArea(), "b");
    EXPECT_EQ(form->messageArea()->length(), FeedbackScreen::MAX_MESSAGE_CHARS) << "no more can be typed";

    testkit::tap(form->sendButton());
    ASSERT_TRUE(waitForCall(SEND_MESSAGE));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(alertTitles().isEmpty());
    EXPECT_TRUE(toastTexts().contains(translated("TOAST_FAULT_ERROR")));
    // The refused message is still kept in User with the fields as entered, ready to be sent
    // again.
    ASSERT_TRUE(User::feedbackMessage());
    EXPECT_EQ(User::feedbackMessage()->value("name"), "Ann");
}

} // namespace
