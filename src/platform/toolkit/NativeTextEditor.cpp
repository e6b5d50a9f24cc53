/*
 * Backs a single-line editor with QLineEdit, which applies the length limit and an optional
 * RestrictValidator to its input. Its textChanged signal runs the lambda in the constructor, for
 * typed text and setText() alike; a real change updates mLastText, invalidates the size and
 * dispatches CHANGE. draw() measures the displayed text and places the host on the content box.
 * showsWhole() uses the same font and cursor room, so both judge widths alike.
 */
#include "platform/toolkit/NativeTextEditor.h"

#include "platform/toolkit/NativeEditorHost.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QValidator>

namespace platform {

namespace {

// Drops the characters the restrict pattern refuses, also from pasted text.
class RestrictValidator : public QValidator
{
public:
    RestrictValidator(const TextRestrict& restrict, QObject* parent) : QValidator(parent), mRestrict(restrict)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        // The part before the cursor is taken before input is overwritten, then filtered alone to
        // count what survives there. If letters are refused, "1a2b3" with pos 4 becomes "123", and
        // "1a2b" becomes "12", so the cursor lands at 2.
        const QString before = input.left(pos);
        input = mRestrict.filter(input);
        pos = int(mRestrict.filter(before).size());
        // Refused characters are already gone, so the edit is accepted rather than rejected as a
        // whole.
        return Acceptable;
    }

private:
    TextRestrict mRestrict;
};

// Qt's own limit of a line edit, which stands for no limit.
constexpr int NO_LIMIT = 32767;
// Room beside the text for the cursor.
constexpr qreal CURSOR_ROOM = 4;

// Hints only steer the soft keyboard and do not filter what is entered. A type not listed here
// gives no hint.
Qt::InputMethodHints hintsFor(const QString& keyboardType)
{
    if (keyboardType == u"number" || keyboardType == u"decimal")
        return Qt::ImhFormattedNumbersOnly;
    if (keyboardType == u"phone")
        return Qt::ImhDialableCharactersOnly;
    if (keyboardType == u"email")
        return Qt::ImhEmailCharactersOnly;
    if (keyboardType == u"url")
        return Qt::ImhUrlCharactersOnly;
    return Qt::ImhNone;
}

} // namespace

StyleProviderSlot& NativeTextEditor::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

NativeTextEditor::NativeTextEditor() : NativeTextEditor(new QLineEdit) {}

NativeTextEditor::NativeTextEditor(QLineEdit* lineEdit) : NativeEditor(lineEdit), mLineEdit(lineEdit)
{
    mLineEdit->setFrame(false);
    mLineEdit->setTextMargins(0, 0, 0, 0);
    mLineEdit->setMaxLength(NO_LIMIT);
    // A refused character still makes the line edit report its text; only real changes count.
    connect(mLineEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text == mLastText)
            return;
        mLastText = text;
        invalidate(Invalidation::Size);
        dispatchEventWith(Event::CHANGE);
    });
}

QString NativeTextEditor::text() const
{
    return mLineEdit->text();
}

void NativeTextEditor::setText(const QString& text)
{
    mLineEdit->setText(text);
}

void NativeTextEditor::setMaxChars(int maxChars)
{
    mMaxChars = maxChars;
    // Zero or less means no limit; passed on as it is, a maximum of 0 would let nothing be
    // entered.
    mLineEdit->setMaxLength(maxChars > 0 ? maxChars : NO_LIMIT);
}

bool NativeTextEditor::isEditable() const
{
    return !mLineEdit->isReadOnly();
}

void NativeTextEditor::setEditable(bool editable)
{
    mLineEdit->setReadOnly(!editable);
}

void NativeTextEditor::setRestrict(const QString& pattern)
{
    mRestrict = TextRestrict(pattern);
    // The validator holds its own copy of the rule, so a new pattern needs a new validator. The
    // old one is a child of the line edit and would otherwise live as long as the line edit does.
    delete mLineEdit->validator();
    // Only a null QString lifts the restriction; an empty one that is not null still installs a
    // validator.
    mLineEdit->setValidator(pattern.isNull() ? nullptr : new RestrictValidator(mRestrict, mLineEdit));
}

bool NativeTextEditor::displayAsPassword() const
{
    return mLineEdit->echoMode() == QLineEdit::Password;
}

void NativeTextEditor::setDisplayAsPassword(bool password)
{
    mLineEdit->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void NativeTextEditor::setKeyboardType(const QString& type)
{
    mKeyboardType = type;
    mLineEdit->setInputMethodHints(hintsFor(type));
}

bool NativeTextEditor::showsWhole(const QString& text) const
{
    return QFontMetricsF(textFormat().font()).horizontalAdvance(text) + CURSOR_ROOM <= contentBox().width();
}

void NativeTextEditor::draw()
{
    const QFontMetricsF metrics(textFormat().font());
    const QMarginsF pads = paddings();
    // displayText() is what is really drawn, in password mode the mask characters, so the width
    // fits those and not the hidden text. A text 50.5 wide with paddings of 8 on each side
    // measures 50.5 + 4 + 16 = 70.5.
    const qreal textWidth = metrics.horizontalAdvance(mLineEdit->displayText()) + CURSOR_ROOM;
    saveMeasurements(textWidth + pads.left() + pads.right(),
                     std::ceil(metrics.height()) + pads.top() + pads.bottom());
    host()->setGeometry(contentBox());
}

} // namespace platform
