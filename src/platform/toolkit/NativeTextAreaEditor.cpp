/*
 * Backs a multi-line editor with QPlainTextEdit and adds a length limit, which that widget lacks.
 * Typed, pasted and set text alike arrive in textChanged(), which first trims to mMaxChars and
 * then dispatches CHANGE if the result differs from mLastText. For measuring, draw() counts the
 * paddings alone, and it lays the host over the content box.
 */
#include "platform/toolkit/NativeTextAreaEditor.h"

#include "platform/toolkit/NativeEditorHost.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace platform {

StyleProviderSlot& NativeTextAreaEditor::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

NativeTextAreaEditor::NativeTextAreaEditor() : NativeTextAreaEditor(new QPlainTextEdit) {}

NativeTextAreaEditor::NativeTextAreaEditor(QPlainTextEdit* edit) : NativeEditor(edit), mEdit(edit)
{
    mEdit->setFrameShape(QFrame::NoFrame);
    mEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A QTextDocument has a margin by default, which would inset the text from the content box.
    mEdit->document()->setDocumentMargin(0);
    connect(mEdit, &QPlainTextEdit::textChanged, this, &NativeTextAreaEditor::textChanged);
}

QString NativeTextAreaEditor::text() const
{
    return mEdit->toPlainText();
}

void NativeTextAreaEditor::setText(const QString& text)
{
    // setPlainText() resets the cursor and the undo history even for equal text, so equal text is
    // left alone.
    if (text != mEdit->toPlainText())
        mEdit->setPlainText(text);
}

void NativeTextAreaEditor::setMaxChars(int maxChars)
{
    mMaxChars = maxChars;
}

bool NativeTextAreaEditor::isEditable() const
{
    return !mEdit->isReadOnly();
}

void NativeTextAreaEditor::setEditable(bool editable)
{
    mEdit->setReadOnly(!editable);
}

QScrollBar* NativeTextAreaEditor::verticalScrollBar() const
{
    return mEdit->verticalScrollBar();
}

void NativeTextAreaEditor::textChanged()
{
    // The cuts below change the document and so re-enter this method. The flag ends those nested
    // calls at once, and only the final text is compared and dispatched.
    if (mTrimming)
        return;
    const qsizetype excess = mEdit->toPlainText().size() - mMaxChars;
    if (mMaxChars > 0 && excess > 0) {
        mTrimming = true;
        QTextCursor cursor = mEdit->textCursor();
        // Cuts the surplus that ends at the cursor. With a limit of 5, pasting "XYZ" after "ab" in
        // "abcd" gives "abXYZcd": excess is 2, the cursor is at 5, start is 3, and removing "YZ"
        // leaves "abXcd".
        const int start = std::max(0, int(cursor.position() - excess));
        cursor.setPosition(start, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // A paste at the start can leave the surplus after the cursor.
        if (mEdit->toPlainText().size() > mMaxChars) {
            // With the cursor at 0, as after setPlainText(), the first cut removes nothing, and
            // this one drops everything from mMaxChars to the end.
            cursor.setPosition(mMaxChars);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        mTrimming = false;
    }
    const QString text = mEdit->toPlainText();
    if (text == mLastText)
        return;
    mLastText = text;
    dispatchEventWith(Event::CHANGE);
}

void NativeTextAreaEditor::draw()
{
    saveMeasurements(paddings().left() + paddings().right(), paddings().top() + paddings().bottom());
    host()->setGeometry(contentBox());
}

} // namespace platform
