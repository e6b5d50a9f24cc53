/*
 * Runs the single-line Input through a table of scenarios, each with a set-up, an action and the
 * state expected once the prompt has stopped moving. The set-up acts on the bare field before it
 * joins the stage; the action then taps, types or sets values. Prompt position and style, error
 * state, events and phone prefix are all checked in each row, so a scenario also shows what must
 * not change. A hand-driven clock decides how far animations and delays get.
 */
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextEditor.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using common::Input;
using testkit::HandClock;
using testkit::OffscreenStage;

namespace {

// Places one Input on the stage and counts the events it sends. The listeners hold the address of
// this object, so it must not be copied or moved.
struct Field
{
    Field(OffscreenStage& screen, const std::function<void(Input*)>& setUp)
    {
        input = new Input;
        input->setWidth(300);
        input->setPos(20, 100);
        input->setPrompt(QStringLiteral("Phone"));
        // Runs before the listeners exist, so events it causes are not counted. A row that sets
        // "12" here and clears it in its action expects one change, not two.
        setUp(input);
        screen.add(input);
        screen.validate();
        input->addEventListener(Event::CHANGE, input, [this](Event&) { ++changes; });
        input->addEventListener(Event::TRIGGERED, input, [this](Event&) { ++triggers; });
    }
    QLineEdit* lineEdit() const { return input->inner()->textEditor()->lineEdit(); }
    // Sends the keys straight to the inner line edit, so the scenarios tap the field first to give
    // it focus as a user would.
    void type(const QString& keys) const { QTest::keyClicks(lineEdit(), keys); }

    Input* input;
    int changes = 0;
    int triggers = 0;
};

} // namespace

TEST(Input, BehavesAsEachScenarioSays)
{
    const struct Case
    {
        const char* name;
        std::function<void(Input*)> setUp;
        std::function<void(Field&, OffscreenStage&, HandClock&)> act;
        QString text;
        // Checked twice below, against isPromptFloated() and against the scale of the label.
        bool floated;
        QString promptStyle;
        bool isError;
        int changes;
        int triggers;
        bool prefixShown;
    } cases[] = {
        {"text set floats the prompt", [](Input*) {},
         [](Field& f, OffscreenStage&, HandClock&) { f.input->setText(QStringLiteral("12")); }, "12", true,
         Input::STYLE_INPUT_PROMPT, false, 1, 0, false},
        {"text set to empty settles it again", [](Input* i) { i->setText(QStringLiteral("12")); },
         [](Field& f, OffscreenStage&, HandClock&) { f.input->setText(QString()); }, "", false,
         Input::STYLE_INPUT_PROMPT, false, 1, 0, false},
        {"focus floats an empty field's prompt in the focused style", [](Input*) {},
         [](Field& f, OffscreenStage&, HandClock&) { testkit::tap(f.input); }, "", true,
         Input::STYLE_INPUT_PROMPT_FOCUSED, false, 0, 0, false},
        {"focus lost while empty settles it", [](Input*) {},
         [](Field& f, OffscreenStage&, HandClock&) {
             // The field gains and loses focus with no time passing between, so the prompt has to
             // settle even though its move up has barely begun.
             testkit::tap(f.input);
             f.input->focusOut();
         },
         "", false, Input::STYLE_INPUT_PROMPT, false, 0, 0, false},
        {"error at rest keeps the prompt down in the error style", [](Input*) {},
         [](Field& f, OffscreenStage&, HandClock&) { f.input->setIsError(true); }, "", false,
         Input::STYLE_INPUT_PROMPT_ERROR, true, 0, 0, false},
        {"the next edit clears the error and tells the change", [](Input* i) { i->setIsError(true); },
         [](Field& f, OffscreenStage&, HandClock&) {
             // Focus and typing both take place with the error set. The final style is the focused
             // one, and the single key counts as one change although it also clears the error.
             testkit::tap(f.input);
             f.type(QStringLiteral("5"));
         },
         "5", true, Input::STYLE_INPUT_PROMPT_FOCUSED, false, 1, 0, false},
        {"a selectable field triggers and never focuses",
         [](Input* i) {
             // Both calls are made: selectable for the trigger, not editable so that no text can
             // be typed.
             i->setIsSelectable(true);
             i->setIsEditable(false);
         },
         [](Field& f, OffscreenStage&, HandClock&) {
             testkit::tap(f.input);
             testkit::tap(f.input);
         },
         "", false, Input::STYLE_INPUT_PROMPT, false, 0, 2, false},
        {"restrict and maxChars hold what is typed",
         [](Input* i) {
             i->setRestrict(QStringLiteral("0-9"));
             i->setMaxChars(4);
         },
         [](Field& f, OffscreenStage&, HandClock&) {
             // The restriction refuses "a" and "b", then 1, 2, 3 and 4 fill the limit of four and
             // 5 is refused. Four keys are accepted, so four changes are expected.
             testkit::tap(f.input);
             f.type(QStringLiteral("1a2b345"));
         },
         "1234", true, Input::STYLE_INPUT_PROMPT_FOCUSED, false, 4, 0, false},
        {"a phone field shows its prefix 0.2 s after focusing, the digits after it",
         [](Input* i) {
             // The action only taps. The delay before the prefix appears runs out during the clock
             // step that follows each action.
             i->setIsPhone(true);
             i->setPhoneCode(QStringLiteral("+7"));
         },
         [](Field& f, OffscreenStage&, HandClock&) { testkit::tap(f.input); }, "", true,
         Input::STYLE_INPUT_PROMPT_FOCUSED, false, 0, 0, true},
        {"focusing and leaving a phone field within 0.2 s never shows the prefix",
         [](Input* i) {
             i->setIsPhone(true);
             i->setPhoneCode(QStringLiteral("+7"));
         },
         [](Field& f, OffscreenStage&, HandClock& clock) {
             // Leaves halfway through the delay. The later clock step goes past the moment the
             // prefix was due, so a delay that was not cancelled would show it.
             testkit::tap(f.input);
             clock.advance(0.1);
             f.input->focusOut();
         },
         "", false, Input::STYLE_INPUT_PROMPT, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own clock, stage and field. The clock is declared before the stage and
        // so outlives it.
        HandClock clock;
        OffscreenStage screen;
        Field field(screen, c.setUp);
        c.act(field, screen, clock);
        // Goes just past the end of the prompt's move, so the scale can be compared with its final
        // value.
        clock.advance(Input::FLOAT_DURATION + 0.01);
        Input* input = field.input;
        EXPECT_EQ(input->text(), c.text);
        EXPECT_EQ(input->isPromptFloated(), c.floated);
        EXPECT_NEAR(input->promptLabel()->scaleX(), c.floated ? Input::FLOATED_PROMPT_SCALE : 1, 1e-6);
        EXPECT_EQ(input->promptLabel()->styleNames(), QStringList{c.promptStyle});
        EXPECT_EQ(input->isError(), c.isError);
        EXPECT_EQ(input->errorLabel()->isVisible(), c.isError);
        EXPECT_EQ(field.changes, c.changes);
        EXPECT_EQ(field.triggers, c.triggers);
        // A visible prefix without text does not count as shown, which lets fields that are not
        // phones pass with either state.
        EXPECT_EQ(input->prefix()->isVisible() && !input->prefix()->text().isEmpty(), c.prefixShown);
        if (input->isPhone()) {
            // Brings the width of the prefix up to date before it is read. The inner padding must
            // be that width plus 1, also while the prefix is hidden, so the digits do not jump
            // when it appears.
            input->prefix()->validate();
            EXPECT_EQ(input->inner()->paddings().left(), input->prefix()->width() + 1)
                << "digits start after the prefix, shown or not";
        }
    }
}
