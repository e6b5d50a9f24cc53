/*
 * Builds a form field from stacked parts and keeps its look in step with text, focus and error.
 * The setters store their value first and pass it to the parts only after the build; initialize()
 * makes the parts, and commitData() then replays the stored values through the same setters. From
 * then on the inner field drives the look: its state changes reach input_stateChangeHandler(),
 * which picks the prompt's style and calls floatPrompt(), and its text changes reach
 * input_changeHandler(), which clears an error before it sends CHANGE on.
 */
#include "common/controls/Input.h"

#include "common/controls/FocusOut.h"
#include "common/controls/extended/ExtTextInput.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/Device.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/Restyle.h"
#include "platform/toolkit/ToolkitDefaults.h"
#include "platform/toolkit/layouts/AnchorLayout.h"

namespace common {

using namespace platform;

namespace {
constexpr qreal PROMPT_RIGHT_PADDING = 8;
// The prompt has 8 of padding on its right, so a mark that starts 6 inside its right edge stands 2
// past the end of the text at full scale.
constexpr qreal MARK_INSIDE_PROMPT = 6;
constexpr qreal ERROR_BELOW = 4;
} // namespace

Input::Input() = default;

QString Input::text() const
{
    // Typing changes the inner field and not mText, so the stored copy may be out of date once the
    // field is built.
    if (_isBuilt)
        return mInput->text();
    return mText.isNull() ? QStringLiteral("") : mText;
}

void Input::setText(const QString& text)
{
    mText = text;
    if (!_isBuilt)
        return;
    mInput->setText(text);
    // Called directly because new text need not change the inner field's state, yet the prompt has
    // to float or sink with it.
    input_stateChangeHandler();
}

void Input::setPrompt(const QString& prompt)
{
    mPromptText = prompt;
    if (_isBuilt)
        mPrompt->setText(prompt);
}

void Input::setIsRequired(bool required)
{
    mRequired = required;
    if (!_isBuilt)
        return;
    mMark->setVisible(required);
    mMark->setIncludeInLayout(required);
}

void Input::setIsError(bool error)
{
    mIsError = error;
    if (_isBuilt)
        applyError();
}

void Input::setError(const QString& error)
{
    mErrorText = error;
    if (_isBuilt)
        mError->setText(error);
}

void Input::setIsPhone(bool phone)
{
    mPhoneMode = phone;
    if (_isBuilt)
        applyPhone();
}

void Input::setPhoneCode(const QString& code)
{
    mPhoneCode = code;
    if (!_isBuilt)
        return;
    mPhone->setText(code);
    updateInputPadding();
}

void Input::setIsSelectable(bool selectable)
{
    mSelectable = selectable;
    if (_isBuilt)
        applySelectable();
}

void Input::setIsEditable(bool editable)
{
    mEditable = editable;
    if (_isBuilt)
        mInput->setEditable(editable);
}

void Input::setKeyboardType(const QString& type)
{
    mKeyboardType = type;
    if (_isBuilt)
        mInput->setKeyboardType(type);
}

void Input::setMaxChars(int maxChars)
{
    mMaxChars = maxChars;
    // The stored value stays as given while the inner field gets 0 for anything negative: after
    // setMaxChars(-5), maxChars() still returns -5.
    if (_isBuilt)
        mInput->setMaxChars(maxChars > 0 ? maxChars : 0);
}

void Input::setRestrict(const QString& pattern)
{
    mRestrict = pattern;
    if (_isBuilt)
        mInput->setRestrict(pattern);
}

void Input::setDisplayAsPassword(bool password)
{
    mPassword = password;
    if (_isBuilt)
        mInput->setDisplayAsPassword(password);
}

bool Input::showsWhole(const QString& text) const
{
    // Both the inner field and its editor may be absent, and either case gives false.
    const platform::NativeTextEditor* editor = mInput ? mInput->textEditor() : nullptr;
    return editor && editor->showsWhole(text);
}

void Input::focusOut()
{
    // The qualifier is needed: inside the class the plain name means this method, which would hide
    // the free function.
    common::focusOut(mInput);
}

void Input::initialize()
{
    setLayout(std::make_shared<AnchorLayout>());
    // HEIGHT is read once, here, so it has to be set before the field is built.
    setHeight(HEIGHT);

    const auto& editorFactory = ToolkitDefaults::textEditorFactory();
    // The prefix comes from the same toolkit factory setting and carries the text editor's style
    // name, so that it matches the typed text; without a factory a plain native editor is made.
    mPhone = editorFactory ? editorFactory() : new NativeTextEditor;
    mPhone->setInteractive(false);
    mPhone->setStyleName(TextInput::DEFAULT_CHILD_STYLE_NAME_TEXT_EDITOR);
    // Sits at the left edge, centred vertically, and one unit lower on Android.
    mPhone->setLayoutData(
        AnchorLayoutDataBuilder(NAN, NAN, NAN, 0, NAN, Device::isAndroid() ? 1 : 0).build());

    mInput = new ExtTextInput;
    mInput->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());

    mPrompt = new Label;
    mPrompt->setTouchable(false);
    mPrompt->setPaddingRight(PROMPT_RIGHT_PADDING);
    mPrompt->setStyleName(STYLE_INPUT_PROMPT);
    mPrompt->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, 0, NAN, 0).build());

    mMark = new Label(QStringLiteral("*"));
    mMark->setTouchable(false);
    mMark->setStyleName(STYLE_INPUT_MARK);
    mMark->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, -MARK_INSIDE_PROMPT, NAN, RESTING_MARK_CENTRE)
                             .leftAnchorDisplayObject(mPrompt)
                             .build());

    mError = new Label;
    mError->setTouchable(false);
    mError->setStyleName(STYLE_INPUT_ERROR);
    // The negative bottom anchor lets the line hang 4 below the field's lower edge.
    mError->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, -ERROR_BELOW, 0).build());

    // A transparent overlay that fills the field and takes the tap in selectable mode, which keeps
    // it from the inner field.
    mSelector = new LayoutGroup;
    mSelector->setAlpha(0);
    mSelector->setBackgroundSkin(new Image);
    mSelector->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    new TapRecognizer(mSelector);
    mSelector->addEventListener(Event::TRIGGERED, this, [this](Event&) {
        if (mSelectable)
            dispatchEventWith(Event::TRIGGERED);
    });

    mInput->addEventListener(TextField::STATE_CHANGE, this, [this](Event&) { input_stateChangeHandler(); });
    mInput->addEventListener(Event::CHANGE, this, [this](Event&) { input_changeHandler(); });

    // The order is the stacking order: the selector goes last so that it lies above the inner
    // field.
    for (DisplayObject* part :
         std::initializer_list<DisplayObject*>{mPhone, mPrompt, mMark, mError, mInput, mSelector})
        addChild(part);
    // Set before commitData(), since that method and the setters it calls stop early or only store
    // while the flag is false.
    _isBuilt = true;
    commitData();
}

void Input::commitData()
{
    if (!_isBuilt)
        return;
    setError(mErrorText);
    setPrompt(mPromptText);
    // The kept text reaches the inner field before its first state change is heard.
    mInput->setText(mText);
    setDisplayAsPassword(mPassword);
    setIsPhone(mPhoneMode);
    setIsEditable(mEditable);
    setIsSelectable(mSelectable);
    setIsError(mIsError);
    setIsRequired(mRequired);
    setKeyboardType(mKeyboardType);
    setMaxChars(mMaxChars);
    setRestrict(mRestrict);
    setPhoneCode(mPhoneCode);
    // Runs after the setters so that the prompt is placed and styled from the final text and
    // state.
    input_stateChangeHandler();
}

// When the error ends, the look returns to Focused or Up by _isFocused, because the forced error
// state no longer tells whether the field has the focus.
void Input::applyError()
{
    mError->setVisible(mIsError);
    // The inner field reports a change of its state, and the prompt follows it.
    mInput->setState(mIsError ? ControlState::Error : _isFocused ? ControlState::Focused : ControlState::Up);
}

void Input::applyPhone()
{
    mPhone->setVisible(mPhoneMode);
    mPhone->setIncludeInLayout(mPhoneMode);
    updateInputPadding();
}

void Input::applySelectable()
{
    mSelector->setVisible(mSelectable);
    mSelector->setIncludeInLayout(mSelectable);
}

void Input::updateInputPadding()
{
    if (mPhone->isVisible()) {
        // The prefix is laid out at once so that width() covers the current code; a width of 30
        // gives the input a left padding of 31.
        mPhone->validate();
        mInput->setPaddingLeft(mPhone->width() + 1);
    } else {
        // Without a visible prefix the left padding mirrors the right one.
        mInput->setPaddingLeft(mInput->paddings().right());
    }
}

void Input::input_stateChangeHandler()
{
    const bool hasText = !mInput->text().isEmpty();
    switch (mInput->currentState()) {
    case ControlState::Focused:
        _isFocused = true;
        floatPrompt(true);
        restyle(mPrompt, STYLE_INPUT_PROMPT_FOCUSED);
        break;
    case ControlState::Error:
        // The Error state hides the focus, so the remembered flag keeps the prompt up: an empty
        // field that turns to error while focused stays floated, an empty unfocused one does not.
        floatPrompt(hasText || _isFocused);
        restyle(mPrompt, STYLE_INPUT_PROMPT_ERROR);
        break;
    case ControlState::Disabled:
        // Only the text counts here, and the prompt keeps the style it had.
        floatPrompt(hasText);
        break;
    default:
        _isFocused = false;
        floatPrompt(hasText);
        restyle(mPrompt, STYLE_INPUT_PROMPT);
        break;
    }
}

void Input::input_changeHandler()
{
    if (mIsError) {
        // The error is cleared before CHANGE goes out, so a listener that validates the text can
        // set a new error and it will stay.
        setIsError(false);
        input_stateChangeHandler();
    }
    dispatchEventWith(Event::CHANGE);
}

// The cast is unchecked: pass only parts whose layout data initialize() made with
// AnchorLayoutDataBuilder, as it did for the prompt and the mark.
AnchorLayoutData* Input::anchors(const DisplayObject* part) const
{
    return static_cast<AnchorLayoutData*>(part->layoutData());
}

void Input::floatPrompt(bool floated)
{
    // Tweens start only when the position really changes, so repeated state changes do not restart
    // the movement. The prefix handling below runs on each call.
    if (floated != mFloated) {
        mFloated = floated;
        const qreal scale = floated ? FLOATED_PROMPT_SCALE : 1;
        Tween::to(mPrompt, FLOAT_DURATION, {{"scaleX", scale}, {"scaleY", scale}}, {.owner = this});
        // The tween works on the layout data and not on the label's y, which the anchor layout
        // sets from that data.
        Tween::to(anchors(mPrompt), FLOAT_DURATION, {{"verticalCenter", floated ? FLOATED_PROMPT_CENTRE : 0}},
                  {.owner = this});
        // The mark goes from -2 to -16 and the prompt from 0 to -14, so both rise by 14 and keep
        // their offset.
        Tween::to(anchors(mMark), FLOAT_DURATION,
                  {{"verticalCenter", floated ? FLOATED_MARK_CENTRE : RESTING_MARK_CENTRE}}, {.owner = this});
    }
    // The prefix shares the resting prompt's place at the left edge, so it is hidden as soon as
    // the prompt sinks; cancelling the reveal stops a pending one from showing it over the prompt.
    if (!floated) {
        mReveal.cancel();
        mPhone->setVisible(false);
        mPhone->setIncludeInLayout(false);
    } else if (!mPhone->isVisible() && !mReveal.isActive()) {
        // Waits as long as the float takes, so the prefix appears once the prompt has moved away.
        // The isActive() test above keeps a second call from starting another wait.
        mReveal = DelayedCall::after(this, FLOAT_DURATION, [this] {
            mPhone->setVisible(true);
            mPhone->setIncludeInLayout(true);
        });
    }
}

} // namespace common
