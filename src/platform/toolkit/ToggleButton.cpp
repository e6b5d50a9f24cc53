/*
 * Adds a selected state to a button, with its own icon and text format. Every change of that state
 * passes through applySelection(), which redraws the button and informs its group; setSelected()
 * also sends CHANGE. Taps arrive in trigger(), where a group, if there is one, takes the decision.
 */
#include "platform/toolkit/ToggleButton.h"

#include "platform/toolkit/ToggleGroup.h"

namespace platform {

StyleProviderSlot& ToggleButton::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

ToggleButton::ToggleButton(const QString& label) : Button(label) {}

void ToggleButton::setSelected(bool selected)
{
    if (applySelection(selected))
        dispatchEventWith(Event::CHANGE);
}

void ToggleButton::setSelectedQuietly(bool selected)
{
    // Quiet for this button only: its group is still told, and may send CHANGE itself and from the
    // other buttons.
    applySelection(selected);
}

bool ToggleButton::applySelection(bool selected)
{
    if (selected == mSelected)
        return false;
    mSelected = selected;
    invalidate(Invalidation::Selected | Invalidation::State);
    // The new value is already stored, because the group reads isSelected() to tell which way it
    // went.
    if (mGroup)
        mGroup->itemSelectionChanged(this);
    return true;
}

void ToggleButton::setDefaultSelectedIcon(DisplayObject* icon)
{
    replaceIcon(mSelectedIcon, icon);
}

void ToggleButton::setSelectedTextFormat(const std::optional<TextFormat>& format)
{
    mSelectedTextFormat = format;
    invalidate(Invalidation::Styles);
}

ToggleGroup* ToggleButton::toggleGroup() const
{
    return mGroup;
}

void ToggleButton::trigger()
{
    Button::trigger();
    // The group comes first, so inside one a tap counts even when the toggle flag is off.
    if (mGroup)
        mGroup->itemTriggered(this);
    else if (mToggle)
        setSelected(!mSelected);
}

DisplayObject* ToggleButton::currentIcon() const
{
    return mSelected && mSelectedIcon ? mSelectedIcon.data() : defaultIcon();
}

const TextFormat& ToggleButton::currentTextFormat() const
{
    if (mSelected && mSelectedTextFormat && isEnabled())
        return *mSelectedTextFormat;
    return Button::currentTextFormat();
}

} // namespace platform
