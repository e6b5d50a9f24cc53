#pragma once

#include "platform/toolkit/NativeEditor.h"
#include "platform/toolkit/TextRestrict.h"

class QLineEdit;

namespace platform {

// The platform's native single-line editor (QLineEdit). Its height follows its font.
class NativeTextEditor : public NativeEditor
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    NativeTextEditor();

    QString text() const override;
    void setText(const QString& text) override;
    void setMaxChars(int maxChars) override;
    bool isEditable() const override;
    void setEditable(bool editable) override;

    const QString& restrict() const { return mRestrict.pattern(); }
    void setRestrict(const QString& pattern);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool password);
    // "default", "number", "decimal", "phone", "email" or "url": a hint for the soft keyboard.
    const QString& keyboardType() const { return mKeyboardType; }
    void setKeyboardType(const QString& type);

    QLineEdit* lineEdit() const { return mLineEdit; }
    // Whether the text fits the editor's width as it stands: none of it would scroll out of
    // sight.
    bool showsWhole(const QString& text) const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    explicit NativeTextEditor(QLineEdit* lineEdit);

    QLineEdit* mLineEdit;
    TextRestrict mRestrict;
    QString mLastText;
    QString mKeyboardType = QStringLiteral("default");
};

} // namespace platform
