/*
 * Checks text fields whose real editing is done by a Qt line edit that exists only once the field
 * has been validated on a stage. Values set earlier must reach that editor, control states must
 * follow the focus, and a focus manager for each stage must know which field has it.
 */
#include "platform/toolkit/TextInput.h"
#include "common/controls/extended/ExtTextInput.h"
#include "platform/toolkit/FocusManager.h"
#include "platform/toolkit/NativeTextEditor.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Callers place fields at 0 and 60; with a height of 40 they do not overlap, so a tap hits just
// one.
template <class T> T* field(testkit::OffscreenStage& screen, qreal y)
{
    auto* input = screen.add(new T);
    input->setSize(200, 40);
    input->setPos(0, y);
    return input;
}

} // namespace

TEST(TextInput, KeepsValuesSetBeforeItsEditorExists)
{
    testkit::OffscreenStage screen;
    auto* input = new TextInput;
    input->setRestrict(QStringLiteral("0-9"));
    input->setMaxChars(4);
    input->setText(QStringLiteral("12ab34567"));
    input->setDisplayAsPassword(true);
    input->setKeyboardType(QStringLiteral("number"));
    EXPECT_EQ(input->text(), "12ab34567") << "kept as given until built";
    screen.add(input);
    screen.validate();

    QLineEdit* edit = input->textEditor()->lineEdit();
    // The filter comes before the limit: "12ab34567" becomes "1234567" and is then cut to "1234".
    // Cutting to four first would leave "12ab" and so just "12".
    EXPECT_EQ(input->text(), "1234");
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly));
    EXPECT_EQ(input->textEditor()->styleNames(),
              QStringList{TextInput::DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR});
}

TEST(TextInput, AForcedStateHoldsUntilTheNextFocusChange)
{
    testkit::OffscreenStage screen;
    auto* input = field<common::ExtTextInput>(screen, 0);
    screen.validate();
    QStringList states;
    input->addEventListener(TextField::STATE_CHANGE, input,
                            [&](Event&) { states.append(QString::number(int(input->currentState()))); });

    input->setState(ControlState::Error);
    EXPECT_EQ(input->currentState(), ControlState::Error);
    testkit::tap(input);
    EXPECT_EQ(input->currentState(), ControlState::Focused) << "gaining the focus ends it";
    input->setState(ControlState::Error);
    input->clearFocus();
    EXPECT_EQ(input->currentState(), ControlState::Up) << "and so does losing it";
    // Error, Focused, Error and Up: each change is reported once.
    EXPECT_EQ(states.size(), 4);

    input->setEnabled(false);
    screen.validate();
    EXPECT_EQ(input->currentState(), ControlState::Disabled);
}

TEST(FocusManager, KnowsTheFocusedFieldAndTakesTheFocusAway)
{
    testkit::OffscreenStage screen;
    // Has to come before forStage(), which gives null for a stage where it is not enabled, as the
    // end of the test shows.
    FocusManager::setEnabledForStage(&screen.stage(), true);
    FocusManager* manager = FocusManager::forStage(&screen.stage());
    ASSERT_TRUE(manager);
    auto* first = field<TextInput>(screen, 0);
    auto* second = field<TextInput>(screen, 60);
    screen.validate();

    testkit::tap(first);
    EXPECT_EQ(manager->focus(), first);
    testkit::tap(second);
    EXPECT_EQ(manager->focus(), second);
    EXPECT_FALSE(first->hasFocus());
    manager->clearFocus();
    EXPECT_FALSE(manager->focus());
    EXPECT_FALSE(second->hasFocus());

    FocusManager::setEnabledForStage(&screen.stage(), false);
    EXPECT_FALSE(FocusManager::forStage(&screen.stage()));
}
