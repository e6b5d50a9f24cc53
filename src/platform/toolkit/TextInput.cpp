/*
 * Adds a single-line editor with a character filter, password display and keyboard type to the
 * shared text field. Each setter keeps its value and forwards it if an editor exists;
 * configureEditor() hands over the kept values when the editor is made. The width follows the
 * content box, while the height is the editor's own, centred.
 */
#include "platform/toolkit/TextInput.h"

#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/ToolkitDefaults.h"

namespace platform {

StyleProviderSlot& TextInput::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

TextInput::TextInput() = default;

NativeTextEditor* TextInput::textEditor() const
{
    // The cast relies on createEditor() making nothing but a NativeTextEditor. Before the field is
    // built it gives null, which the setters test for.
    return static_cast<NativeTextEditor*>(editor());
}

void TextInput::setRestrict(const QString& pattern)
{
    mRestrict = pattern;
    if (NativeTextEditor* editor = textEditor())
        editor->setRestrict(pattern);
}

void TextInput::setDisplayAsPassword(bool password)
{
    mPassword = password;
    if (NativeTextEditor* editor = textEditor())
        editor->setDisplayAsPassword(password);
}

void TextInput::setKeyboardType(const QString& type)
{
    mKeyboardType = type;
    if (NativeTextEditor* editor = textEditor())
        editor->setKeyboardType(type);
}

NativeEditor* TextInput::createEditor()
{
    // The field's own factory wins over the toolkit's default, and a plain editor is made if both
    // are empty. The choice is made once, so a factory set later does not replace an existing
    // editor.
    const auto& factory = mFactory ? mFactory : ToolkitDefaults::textEditorFactory();
    NativeTextEditor* editor = factory ? factory() : new NativeTextEditor;
    editor->setStyleName(DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR);
    return editor;
}

void TextInput::configureEditor(NativeEditor* editor)
{
    auto* textEditor = static_cast<NativeTextEditor*>(editor);
    // The pattern comes first, so that a kept text meets it.
    textEditor->setRestrict(mRestrict);
    textEditor->setDisplayAsPassword(mPassword);
    textEditor->setKeyboardType(mKeyboardType);
    TextField::configureEditor(editor);
}

QSizeF TextInput::measure(const QSizeF& skinSize)
{
    NativeEditor* editor = this->editor();
    editor->validate();
    const QMarginsF pads = paddings();
    // An editor of 100 by 20 with paddings of 5 all round needs 110 by 30; with a skin of 120 by
    // 24 the result is 120 by 30.
    return QSizeF(editor->width() + pads.left() + pads.right(), editor->height() + pads.top() + pads.bottom())
        .expandedTo(skinSize);
}

void TextInput::layoutEditor(const QRectF& content)
{
    NativeEditor* editor = this->editor();
    editor->setWidth(content.width());
    // The height used for centring is read only after the new width has been validated.
    editor->validate();
    editor->setPos(content.left(), content.top() + (content.height() - editor->height()) / 2);
}

} // namespace platform
