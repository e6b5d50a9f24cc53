#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/ControlState.h"
#include "platform/toolkit/TextFormat.h"

#include <optional>

namespace platform {

class Label;
class NativeEditor;
class TouchEvent;

// What text inputs and text areas share: a native editor inside paddings, a background skin
// that follows the field's state, an optional prompt shown while the text is empty, and the
// keyboard focus. The state is up (enabled), focused or disabled as the field works it out,
// or error when forced: a forced state holds until the field next gains or loses the focus.
// Sends CHANGE on every change of its text and STATE_CHANGE on every change of its state.
// Values set before the field is built are kept and given to its editor when it is made.
class TextField : public Control
{
    Q_OBJECT
public:
    static const QString STATE_CHANGE;

    ~TextField() override;

    // The editor's live text once there is one, else the kept value; "" rather than null.
    QString text() const;
    void setText(const QString& text);
    // 0 or less: no limit.
    int maxChars() const { return mMaxChars; }
    void setMaxChars(int maxChars);
    bool isEditable() const { return mEditable; }
    void setEditable(bool editable);

    const QString& prompt() const { return mPrompt; }
    void setPrompt(const QString& prompt);
    void setPromptFormat(const TextFormat& format);

    // Given to the editor when set; the editor's own style otherwise.
    void setTextFormat(const std::optional<TextFormat>& format);
    void setDisabledTextFormat(const std::optional<TextFormat>& format);

    DisplayObject* backgroundSkin() const { return mBackgroundSkin; }
    void setBackgroundSkin(DisplayObject* skin);

    ControlState currentState() const;
    bool hasFocus() const;
    void setFocus();
    // Takes the keyboard focus away from the field.
    void clearFocus();

    NativeEditor* editor() const { return mEditor; }

protected:
    TextField();
    // Makes the editor (once, when the field is built) and hands it the kept values.
    virtual NativeEditor* createEditor() = 0;
    virtual void configureEditor(NativeEditor* editor);
    // Where the editor goes in the content box, and the field's measured size.
    virtual void layoutEditor(const QRectF& content) = 0;
    virtual QSizeF measure(const QSizeF& skinSize) = 0;
    void forceState(ControlState state);

    void draw() override;
    bool hitsOwnArea() const override { return true; }

private:
    void touchHandler(TouchEvent& event);
    void focusChanged(bool focused);
    void refreshState();
    void refreshPrompt();

    NativeEditor* mEditor = nullptr;
    QString mText;
    int mMaxChars = 0;
    bool mEditable = true;
    QString mPrompt;
    std::optional<TextFormat> mPromptFormat;
    Label* mPromptLabel = nullptr;
    std::optional<TextFormat> mTextFormat;
    std::optional<TextFormat> mDisabledTextFormat;
    QPointer<DisplayObject> mBackgroundSkin;
    QSizeF mSkinSize{0, 0};
    std::optional<ControlState> mForcedState;
    ControlState mState = ControlState::Up;
};

} // namespace platform
