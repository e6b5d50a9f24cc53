/*
 * Keeps text, prompt and limit in members until initialize creates the label and the text area,
 * then hands them over through the same setters. From then on the text area owns the text, and its
 * state picks the prompt's style.
 */
#include "common/controls/Area.h"

#include "common/controls/FocusOut.h"
#include "common/controls/extended/ExtTextArea.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Restyle.h"
#include "platform/toolkit/layouts/AnchorLayout.h"

namespace common {

using namespace platform;

Area::Area() = default;

QString Area::text() const
{
    // Typing is not copied back to mText, so the text area has to be asked once it exists.
    if (_isBuilt)
        return mInput->text();
    return mText.isNull() ? QStringLiteral("") : mText;
}

void Area::setText(const QString& text)
{
    mText = text;
    if (!_isBuilt)
        return;
    mInput->setText(text);
    input_stateChangeHandler();
}

void Area::setPrompt(const QString& prompt)
{
    mPromptText = prompt;
    if (_isBuilt)
        mPrompt->setText(prompt);
}

void Area::setMaxChars(int maxChars)
{
    mMaxChars = maxChars;
    // A negative limit is passed on as 0, while maxChars() still returns the value as set.
    if (_isBuilt)
        mInput->setMaxChars(maxChars > 0 ? maxChars : 0);
}

void Area::focusOut()
{
    common::focusOut(mInput);
}

void Area::initialize()
{
    setLayout(std::make_shared<AnchorLayout>());
    mPrompt = new Label;
    mPrompt->setTouchable(false);
    mPrompt->setStyleName(STYLE_INPUT_PROMPT);
    // The NAN leaves the bottom edge unanchored, so the prompt does not stretch over the text
    // area, which is anchored below it.
    mPrompt->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    mInput = new ExtTextArea;
    mInput->setLayoutData(
        AnchorLayoutDataBuilder(PROMPT_GAP, 0, NAN, 0).topAnchorDisplayObject(mPrompt).build());
    mInput->addEventListener(TextField::STATE_CHANGE, this, [this](Event&) { input_stateChangeHandler(); });
    mInput->addEventListener(Event::CHANGE, this, [this](Event&) { dispatchEventWith(Event::CHANGE); });
    addChild(mPrompt);
    addChild(mInput);
    // Has to be set before commitData, which returns at once while the field is not built.
    _isBuilt = true;
    commitData();
}

void Area::commitData()
{
    if (!_isBuilt)
        return;
    setPrompt(mPromptText);
    setText(mText);
    setMaxChars(mMaxChars);
    input_stateChangeHandler();
}

void Area::input_stateChangeHandler()
{
    switch (mInput->state()) {
    case ControlState::Focused:
        restyle(mPrompt, STYLE_INPUT_PROMPT_FOCUSED);
        break;
    case ControlState::Error:
        restyle(mPrompt, STYLE_INPUT_PROMPT_ERROR);
        break;
    // Any state other than focus or error gets the plain style back.
    default:
        restyle(mPrompt, STYLE_INPUT_PROMPT);
        break;
    }
}

} // namespace common
