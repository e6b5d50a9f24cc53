#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class AnchorLayoutData;
class Label;
class NativeTextEditor;
} // namespace platform

namespace common {

class ExtTextInput;

// The single-line form field: a text input with a prompt that rests inside the empty field
// and floats to its top edge, smaller, while the field has focus or text; a required mark
// after the prompt; an optional phone-code prefix before the digits; an error state with an
// error line, cleared by the next edit; and a selectable mode in which a tap sends TRIGGERED
// and no keyboard opens. Every property can be set before the field is built; the field keeps
// it and applies it when built. Sends CHANGE after every text change.
class Input : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static inline const QString STYLE_INPUT_PROMPT = QStringLiteral("style-input-prompt");
    static inline const QString STYLE_INPUT_PROMPT_FOCUSED = QStringLiteral("style-input-prompt-focused");
    static inline const QString STYLE_INPUT_PROMPT_ERROR = QStringLiteral("style-input-prompt-error");
    static inline const QString STYLE_INPUT_MARK = QStringLiteral("style-input-mark");
    static inline const QString STYLE_INPUT_ERROR = QStringLiteral("style-input-error");
    // The height of every field; the theme sets it.
    static inline int HEIGHT = 40;

    static constexpr double FLOAT_DURATION = 0.2;
    static constexpr qreal FLOATED_PROMPT_SCALE = 0.7;
    static constexpr qreal FLOATED_PROMPT_CENTRE = -14;
    static constexpr qreal FLOATED_MARK_CENTRE = -16;
    static constexpr qreal RESTING_MARK_CENTRE = -2;

    Input();

    // The inner field's live text once built, the kept one before; "" rather than none.
    QString text() const;
    void setText(const QString& text);
    const QString& prompt() const { return mPromptText; }
    void setPrompt(const QString& prompt);
    bool isRequired() const { return mRequired; }
    void setIsRequired(bool required);
    bool isError() const { return mIsError; }
    void setIsError(bool error);
    const QString& error() const { return mErrorText; }
    void setError(const QString& error);
    bool isPhone() const { return mPhoneMode; }
    void setIsPhone(bool phone);
    const QString& phoneCode() const { return mPhoneCode; }
    void setPhoneCode(const QString& code);
    bool isSelectable() const { return mSelectable; }
    void setIsSelectable(bool selectable);
    bool isEditable() const { return mEditable; }
    void setIsEditable(bool editable);
    const QString& keyboardType() const { return mKeyboardType; }
    void setKeyboardType(const QString& type);
    // As set; 0 or less gives the inner field no limit.
    int maxChars() const { return mMaxChars; }
    void setMaxChars(int maxChars);
    const QString& restrict() const { return mRestrict; }
    void setRestrict(const QString& pattern);
    bool displayAsPassword() const { return mPassword; }
    void setDisplayAsPassword(bool password);

    // A plain flag for callers; the field does not act on it.
    bool isEnabled() const { return mEnabledFlag; }
    void setEnabled(bool enabled) { mEnabledFlag = enabled; }

    // Whether the text would show whole in the field as it is laid out now; false before the
    // field is built.
    bool showsWhole(const QString& text) const;

    // Takes the keyboard focus away, the native one with it.
    void focusOut();
    // Has no effect: a field is focused by the guest alone.
    void setFocus() {}

    // The parts, for the field's users and tests.
    ExtTextInput* inner() const { return mInput; }
    platform::Label* promptLabel() const { return mPrompt; }
    platform::Label* markLabel() const { return mMark; }
    platform::Label* errorLabel() const { return mError; }
    platform::NativeTextEditor* prefix() const { return mPhone; }
    bool isPromptFloated() const { return mFloated; }

protected:
    void initialize() override;
    void commitData();

private:
    void input_stateChangeHandler();
    void input_changeHandler();
    void floatPrompt(bool floated);
    void updateInputPadding();
    void applyError();
    void applyPhone();
    void applySelectable();
    platform::AnchorLayoutData* anchors(const platform::DisplayObject* part) const;

    platform::NativeTextEditor* mPhone = nullptr;
    platform::Label* mPrompt = nullptr;
    platform::Label* mMark = nullptr;
    platform::Label* mError = nullptr;
    ExtTextInput* mInput = nullptr;
    platform::LayoutGroup* mSelector = nullptr;

    QString mText;
    QString mPromptText;
    bool mRequired = false;
    bool mIsError = false;
    QString mErrorText;
    bool mPhoneMode = false;
    QString mPhoneCode;
    bool mSelectable = false;
    bool mEditable = true;
    QString mKeyboardType = QStringLiteral("default");
    int mMaxChars = 0;
    QString mRestrict;
    bool mPassword = false;
    bool mEnabledFlag = true;

    bool _isBuilt = false;
    bool _isFocused = false;
    bool mFloated = false;
    platform::AnimationHandle mReveal;
};

} // namespace common
