/*
 * Drives the multi-line Area field on an offscreen stage, through its public methods and through
 * the QPlainTextEdit inside it. The checks follow text, length, change events and the style of the
 * prompt. The field has to be added and validated before the inner editor or the prompt position
 * is used.
 */
#include "common/controls/Area.h"
#include "common/controls/extended/ExtTextArea.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextAreaEditor.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using common::Area;

TEST(Area, ReadsEmptyBeforeAndAfterItIsBuilt)
{
    testkit::OffscreenStage screen;
    auto* field = new Area;
    EXPECT_EQ(field->text(), "");
    // Qt treats a null string and an empty one as equal, so the comparison above cannot tell them
    // apart.
    EXPECT_FALSE(field->text().isNull());
    EXPECT_EQ(field->length(), 0);
    screen.add(field);
    screen.validate();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->length(), 0);
}

TEST(Area, TypingStopsAtMaxCharsAndEveryKeystrokeTells)
{
    testkit::OffscreenStage screen;
    auto* field = new Area;
    field->setWidth(300);
    field->setMaxChars(10);
    field->setText(QStringLiteral("12345678"));
    screen.add(field);
    screen.validate();
    int changes = 0;
    // Added after setText(), so the count covers typed keys alone.
    field->addEventListener(platform::Event::CHANGE, field, [&changes](platform::Event&) { ++changes; });

    QPlainTextEdit* edit = field->inner()->textAreaEditor()->plainTextEdit();
    edit->moveCursor(QTextCursor::End);
    // Eight characters are there already, so "a" and "b" fill the limit of 10 while "c" and "d"
    // are refused.
    QTest::keyClicks(edit, QStringLiteral("abcd"));
    EXPECT_EQ(field->text(), "12345678ab");
    EXPECT_EQ(field->length(), 10);
    EXPECT_EQ(field->maxChars(), 10);
    EXPECT_EQ(changes, 2) << "refused keys change nothing and tell nothing";

    // Zero lifts the limit: 10 + 2 gives 12 characters, and the two accepted keys raise the count
    // from 2 to 4.
    field->setMaxChars(0);
    QTest::keyClicks(edit, QStringLiteral("cd"));
    EXPECT_EQ(field->length(), 12) << "no limit";
    EXPECT_EQ(changes, 4);
}

TEST(Area, ThePromptStyleFollowsTheFocusButNeverMoves)
{
    testkit::OffscreenStage screen;
    auto* field = new Area;
    field->setWidth(300);
    field->setPrompt(QStringLiteral("Comment"));
    screen.add(field);
    // The theme gives text areas their height.
    field->inner()->setHeight(144);
    screen.validate();
    const QPointF at = field->promptLabel()->pos();

    testkit::tap(field->inner());
    // Comparing the whole list shows that the new style replaces the old one and is not added to
    // it.
    EXPECT_EQ(field->promptLabel()->styleNames(), QStringList{Area::STYLE_INPUT_PROMPT_FOCUSED});
    field->focusOut();
    EXPECT_EQ(field->promptLabel()->styleNames(), QStringList{Area::STYLE_INPUT_PROMPT});
    field->inner()->setState(platform::ControlState::Error);
    EXPECT_EQ(field->promptLabel()->styleNames(), QStringList{Area::STYLE_INPUT_PROMPT_ERROR});
    EXPECT_EQ(field->promptLabel()->pos(), at);
}
