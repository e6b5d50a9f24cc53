#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/TextFormat.h"

#include <optional>

class QWidget;

namespace platform {

class NativeEditorHost;

// What the native editors of text fields share: a Qt editor widget in the display tree, its
// text format, its focus and its length limit. It sends CHANGE on every change of its text
// (typing, or a different value set through setText) and FOCUS_IN and FOCUS_OUT when it
// gains and loses the keyboard focus.
class NativeEditor : public Control
{
    Q_OBJECT
public:
    static const QString FOCUS_IN;
    static const QString FOCUS_OUT;

    ~NativeEditor() override;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    // 0 or less: no limit.
    int maxChars() const { return mMaxChars; }
    virtual void setMaxChars(int maxChars) = 0;
    virtual bool isEditable() const = 0;
    virtual void setEditable(bool editable) = 0;

    const TextFormat& textFormat() const { return mFormat; }
    void setTextFormat(const TextFormat& format);
    // The text colour while disabled; the format's colour when none.
    void setDisabledTextColor(const std::optional<QRgb>& color);

    bool hasFocus() const;
    void setFocus();
    void clearFocus();
    // False: the editor only shows its text; it never takes the focus or a click.
    void setInteractive(bool interactive);

protected:
    explicit NativeEditor(QWidget* editor);
    bool hitsOwnArea() const override { return true; }
    NativeEditorHost* host() const { return mHost; }
    int mMaxChars = 0;

private:
    NativeEditorHost* mHost;
    TextFormat mFormat;
    std::optional<QRgb> mDisabledColor;
};

} // namespace platform
