/*
 * Types into fields through real taps and key events, so focus and editor creation happen as they
 * do for a guest. Each typing call validates pending layout, taps the inner control's centre, then
 * sends keys to the Qt widget behind it. eraseIn sends no tap and uses the editor that an earlier
 * call opened.
 */
#include "TextEntry.h"

#include "TouchInput.h"
#include "Wait.h"
#include "common/controls/Area.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextArea.h"
#include "common/controls/extended/ExtTextInput.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextAreaEditor.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/ValidationQueue.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace testkit {

namespace {

// A guest taps what the frame shows: the stage laid out as it is painted.
void tapAsShown(platform::DisplayObject* part)
{
    // The tap aims at a centre computed from position and size, so pending layout has to be
    // applied first.
    platform::ValidationQueue::instance().validateAll();
    tap(part);
}

// The field's editor once tapped; it comes with the field's first frame.
QLineEdit* tappedEditor(common::Input* field)
{
    tapAsShown(field->inner());
    if (!waitUntil([field] { return field->inner()->textEditor() != nullptr; })) {
        ADD_FAILURE() << "the field has no editor to type into";
        return nullptr;
    }
    return field->inner()->textEditor()->lineEdit();
}

} // namespace

void typeInto(common::Input* field, const QString& keys)
{
    if (QLineEdit* editor = tappedEditor(field))
        QTest::keyClicks(editor, keys);
}

void typeInto(common::Area* area, const QString& keys)
{
    tapAsShown(area->inner());
    QTest::keyClicks(area->inner()->textAreaEditor()->plainTextEdit(), keys);
}

void retypeInto(common::Input* field, const QString& keys)
{
    QLineEdit* editor = tappedEditor(field);
    if (!editor)
        return;
    // Select all, then Delete, empties the field before any typing, so an empty keys string leaves
    // it empty.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, keys);
}

void eraseIn(common::Input* field, int count)
{
    for (int i = 0; i < count; ++i)
        QTest::keyClick(field->inner()->textEditor()->lineEdit(), Qt::Key_Backspace);
}

bool waitForFloatedPrompt(common::Input* field)
{
    // The comparison is exact, so a prompt still on its way to the floated scale does not count.
    return waitUntil(
        [field] { return field->promptLabel()->scaleX() == common::Input::FLOATED_PROMPT_SCALE; });
}

} // namespace testkit
