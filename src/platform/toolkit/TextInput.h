#pragma once

#include "platform/toolkit/TextField.h"

#include <functional>

namespace platform {

class NativeTextEditor;

// A single-line text field over the platform's native editor. Its editor comes from the text
// editor factory (the toolkit's default when none) and is named
// DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR, so that themes can style the editors of text inputs.
class TextInput : public TextField
{
    Q_OBJECT
public:
    static inline const QString DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR =
        QStringLiteral("text-input-text-editor");
    static StyleProviderSlot& globalStyleProvider();

    TextInput();

    void setTextEditorFactory(std::function<NativeTextEditor*()> factory) { mFactory = std::move(factory); }

    // The characters accepted, as TextRestrict patterns ("0-9", "^0-9"); null accepts all.
    const QString& restrict() const { return mRestrict; }
    void setRestrict(const QString& pattern);
    bool displayAsPassword() const { return mPassword; }
    void setDisplayAsPassword(bool password);
    const QString& keyboardType() const { return mKeyboardType; }
    void setKeyboardType(const QString& type);

    NativeTextEditor* textEditor() const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    NativeEditor* createEditor() override;
    void configureEditor(NativeEditor* editor) override;
    void layoutEditor(const QRectF& content) override;
    QSizeF measure(const QSizeF& skinSize) override;

private:
    std::function<NativeTextEditor*()> mFactory;
    QString mRestrict;
    bool mPassword = false;
    QString mKeyboardType = QStringLiteral("default");
};

} // namespace platform
