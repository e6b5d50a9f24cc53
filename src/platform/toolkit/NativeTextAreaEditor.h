#pragma once

#include "platform/toolkit/NativeEditor.h"

class QPlainTextEdit;
class QScrollBar;

namespace platform {

// The platform's native multi-line editor (QPlainTextEdit), without scroll bars of its own:
// a text area shows its own. Typing stops at the length limit: whatever goes past it is cut
// off where it was entered, and nothing is told when nothing changed.
class NativeTextAreaEditor : public NativeEditor
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    NativeTextAreaEditor();

    QString text() const override;
    void setText(const QString& text) override;
    void setMaxChars(int maxChars) override;
    bool isEditable() const override;
    void setEditable(bool editable) override;

    QPlainTextEdit* plainTextEdit() const { return mEdit; }
    QScrollBar* verticalScrollBar() const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    explicit NativeTextAreaEditor(QPlainTextEdit* edit);
    void textChanged();

    QPlainTextEdit* mEdit;
    QString mLastText;
    bool mTrimming = false;
};

} // namespace platform
