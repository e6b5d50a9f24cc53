/*
 * Keeps the text format and disabled colour and forwards them, along with focus requests and
 * interactivity, to a host built around the Qt widget, whose focus callback is sent on as FOCUS_IN
 * or FOCUS_OUT.
 */
#include "platform/toolkit/NativeEditor.h"

#include "platform/toolkit/NativeEditorHost.h"

namespace platform {

const QString NativeEditor::FOCUS_IN = QStringLiteral("focusIn");
const QString NativeEditor::FOCUS_OUT = QStringLiteral("focusOut");

NativeEditor::NativeEditor(QWidget* editor)
    : mHost(new NativeEditorHost(editor, this,
                                 [this](bool focused) { dispatchEventWith(focused ? FOCUS_IN : FOCUS_OUT); }))
{
    mHost->setParent(this);
    // Done in the body because mFormat and mDisabledColor are declared after mHost, so they are
    // not yet constructed while the host is being made.
    mHost->applyFormat(mFormat, mDisabledColor);
}

NativeEditor::~NativeEditor() = default;

void NativeEditor::setTextFormat(const TextFormat& format)
{
    mFormat = format;
    mHost->applyFormat(mFormat, mDisabledColor);
    invalidate(Invalidation::Styles);
}

void NativeEditor::setDisabledTextColor(const std::optional<QRgb>& color)
{
    mDisabledColor = color;
    // The host takes both values together, so the stored format goes along unchanged.
    mHost->applyFormat(mFormat, mDisabledColor);
}

bool NativeEditor::hasFocus() const
{
    return mHost->hasFocus();
}

void NativeEditor::setFocus()
{
    mHost->setFocus();
}

void NativeEditor::clearFocus()
{
    mHost->clearFocus();
}

void NativeEditor::setInteractive(bool interactive)
{
    setTouchable(interactive);
    mHost->setInteractive(interactive);
}

} // namespace platform
