/*
 * Runs the part of a text field that does not depend on the kind of editor. Setters store their
 * value and either pass it to the editor at once or invalidate the field; draw() then makes the
 * editor on its first pass, applies formats, state and prompt, measures, and lays everything out.
 * Subclasses step in through createEditor(), configureEditor(), measure() and layoutEditor(),
 * called in that order. Editor events come back as prompt, focus and state updates.
 */
#include "platform/toolkit/TextField.h"

#include "platform/engine/Stage.h"
#include "platform/engine/TouchEvent.h"
#include "platform/toolkit/FocusManager.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeEditor.h"
#include "platform/toolkit/StateSkin.h"

namespace platform {

const QString TextField::STATE_CHANGE = QStringLiteral("stateChange");

TextField::TextField()
{
    addEventListener(Event::TOUCH, this, &TextField::touchHandler);
}

TextField::~TextField() = default;

QString TextField::text() const
{
    return mEditor ? mEditor->text() : mText.isNull() ? QStringLiteral("") : mText;
}

void TextField::setText(const QString& text)
{
    // Only this setter writes the kept value; typing does not, which is why text() asks the editor
    // once it exists.
    mText = text;
    if (mEditor)
        mEditor->setText(text);
    refreshPrompt();
}

void TextField::setMaxChars(int maxChars)
{
    mMaxChars = maxChars;
    if (mEditor)
        mEditor->setMaxChars(maxChars);
}

void TextField::setEditable(bool editable)
{
    mEditable = editable;
    if (mEditor)
        mEditor->setEditable(editable);
}

void TextField::setPrompt(const QString& prompt)
{
    mPrompt = prompt;
    invalidate(Invalidation::Data);
}

void TextField::setPromptFormat(const TextFormat& format)
{
    mPromptFormat = format;
    invalidate(Invalidation::Styles);
}

void TextField::setTextFormat(const std::optional<TextFormat>& format)
{
    mTextFormat = format;
    invalidate(Invalidation::Styles);
}

void TextField::setDisabledTextFormat(const std::optional<TextFormat>& format)
{
    mDisabledTextFormat = format;
    invalidate(Invalidation::Styles);
}

void TextField::setBackgroundSkin(DisplayObject* skin)
{
    // Taken before draw() stretches the skin to the field, so that measure() keeps getting the
    // skin's original size and not the result of an earlier pass.
    if (skin)
        mSkinSize = skin->size();
    replaceSkin(mBackgroundSkin, skin);
    // refreshState() tells the skin about changes only, so a new skin must be given the present
    // state here.
    if (auto* stateSkin = dynamic_cast<StateSkin*>(skin))
        stateSkin->setState(mState);
}

ControlState TextField::currentState() const
{
    // The order is the priority: a forced state wins even over disabled, and disabled wins over
    // focused.
    if (mForcedState)
        return *mForcedState;
    if (!isEnabled())
        return ControlState::Disabled;
    return hasFocus() ? ControlState::Focused : ControlState::Up;
}

bool TextField::hasFocus() const
{
    return mEditor && mEditor->hasFocus();
}

void TextField::setFocus()
{
    if (mEditor && isEnabled())
        mEditor->setFocus();
}

void TextField::clearFocus()
{
    if (mEditor)
        mEditor->clearFocus();
}

void TextField::forceState(ControlState state)
{
    mForcedState = state;
    refreshState();
}

void TextField::configureEditor(NativeEditor* editor)
{
    editor->setText(mText);
    editor->setMaxChars(mMaxChars);
    editor->setEditable(mEditable);
}

void TextField::draw()
{
    if (!mEditor) {
        mEditor = createEditor();
        // Comes before the listeners are added, so that handing over the kept text does not send
        // CHANGE from the field.
        configureEditor(mEditor);
        addRawChildAt(mEditor, numRawChildren());
        mEditor->addEventListener(Event::CHANGE, this, [this](Event&) {
            // The prompt is brought up to date first, so that listeners of CHANGE find it already
            // shown or hidden to match the text.
            refreshPrompt();
            dispatchEventWith(Event::CHANGE);
        });
        mEditor->addEventListener(NativeEditor::FOCUS_IN, this, [this](Event&) { focusChanged(true); });
        mEditor->addEventListener(NativeEditor::FOCUS_OUT, this, [this](Event&) { focusChanged(false); });
    }
    // The disabled format replaces the normal one only where a normal one is set; without it, just
    // the disabled colour reaches the editor.
    if (mTextFormat)
        mEditor->setTextFormat(!isEnabled() && mDisabledTextFormat ? *mDisabledTextFormat : *mTextFormat);
    if (mDisabledTextFormat)
        mEditor->setDisabledTextColor(mDisabledTextFormat->color);
    refreshState();
    refreshPrompt();

    // Size first, then skin and content box, since both follow from the measured size.
    const QSizeF measured = measure(mSkinSize);
    saveMeasurements(measured.width(), measured.height());
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());
    const QRectF content = contentBox();
    layoutEditor(content);
    if (mPromptLabel) {
        mPromptLabel->setMaxWidth(content.width());
        mPromptLabel->validate();
        // Centres the prompt vertically, which needs the height that validate() has just settled:
        // a 16 high label in a 40 high box at top 5 sits at 17.
        mPromptLabel->setPos(content.left(), content.top() + (content.height() - mPromptLabel->height()) / 2);
    }
}

void TextField::refreshPrompt()
{
    // No label is made until a prompt is first needed. Once made it stays, so a prompt set back to
    // empty still has to reach it.
    if (mPrompt.isEmpty() && !mPromptLabel)
        return;
    if (!mPromptLabel) {
        mPromptLabel = new Label;
        mPromptLabel->setStyleProvider(nullptr);
        mPromptLabel->setTouchable(false);
        // Right above the skin, or at the bottom without one, and so below the editor, which is
        // added on top.
        addRawChildAt(mPromptLabel, mBackgroundSkin ? 1 : 0);
    }
    mPromptLabel->setText(mPrompt);
    if (mPromptFormat)
        mPromptLabel->setTextFormat(*mPromptFormat);
    mPromptLabel->setVisible(text().isEmpty());
}

void TextField::focusChanged(bool focused)
{
    // Must go before refreshState(), or currentState() would return the forced state again.
    mForcedState.reset();
    if (FocusManager* manager = FocusManager::forStage(stage())) {
        // On focus loss the manager is cleared only if it still names this field; when the focus
        // has already moved to another control, that choice is left alone.
        if (focused)
            manager->setFocus(this);
        else if (manager->focus() == this)
            manager->setFocus(nullptr);
    }
    refreshState();
}

void TextField::refreshState()
{
    const ControlState state = currentState();
    if (state == mState)
        return;
    // Stored before the event is sent, so a listener that causes another refresh does not send the
    // same change twice.
    mState = state;
    if (auto* stateSkin = dynamic_cast<StateSkin*>(mBackgroundSkin.data()))
        stateSkin->setState(state);
    dispatchEventWith(STATE_CHANGE);
}

void TextField::touchHandler(TouchEvent& event)
{
    if (event.phase() != TouchPhase::Ended || !isEnabled())
        return;
    // A touch claimed by another object, such as a scrolling parent, must not open the field for
    // typing.
    const DisplayObject* claimer = event.claimedBy();
    if (claimer && claimer != this)
        return;
    if (QRectF(QPointF(), size()).contains(event.location(this)))
        setFocus();
}

} // namespace platform
