/*
 * Keeps the selected index and the buttons' own selected states in step. Taps come in through
 * itemTriggered() and changes made by code through itemSelectionChanged(); most paths end in
 * select(), which updates every button. As those updates call back into the group, mUpdating marks
 * them as its own. Buttons are held by weak pointers and not owned, so a destroyed one leaves a
 * null entry.
 */
#include "platform/toolkit/ToggleGroup.h"

#include "platform/toolkit/ToggleButton.h"

namespace platform {

ToggleGroup::ToggleGroup(QObject* parent) : QObject(parent) {}

ToggleGroup::~ToggleGroup()
{
    for (const auto& item : std::as_const(mItems))
        if (item)
            item->mGroup = nullptr;
}

void ToggleGroup::addItem(ToggleButton* item)
{
    if (!item || itemIndex(item) >= 0)
        return;
    // A button belongs to one group at a time, so it leaves the old one first.
    if (item->mGroup)
        item->mGroup->removeItem(item);
    mItems.append(item);
    item->mGroup = this;
    // An existing selection wins: with index 0 selected, a button that arrives selected is turned
    // off.
    if (mSelectedIndex < 0 && (mSelectionRequired || item->isSelected()))
        select(int(mItems.size()) - 1);
    else if (item->isSelected())
        item->setSelectedQuietly(false);
}

void ToggleGroup::removeItem(ToggleButton* item)
{
    const int index = itemIndex(item);
    if (index < 0)
        return;
    mItems.removeAt(index);
    item->mGroup = nullptr;
    // If the selected button goes, the first one left takes over when a selection is required. If
    // an earlier one goes, the index moves with its button: removing 0 turns a selected 2 into 1.
    if (index == mSelectedIndex)
        select(mSelectionRequired && !mItems.isEmpty() ? 0 : -1);
    else if (index < mSelectedIndex)
        --mSelectedIndex;
}

void ToggleGroup::removeAllItems()
{
    for (const auto& item : std::as_const(mItems))
        if (item)
            item->mGroup = nullptr;
    mItems.clear();
    if (mSelectedIndex >= 0) {
        mSelectedIndex = -1;
        dispatchEventWith(Event::CHANGE);
    }
}

ToggleButton* ToggleGroup::itemAt(int index) const
{
    return index >= 0 && index < mItems.size() ? mItems.at(index).data() : nullptr;
}

int ToggleGroup::itemIndex(const ToggleButton* item) const
{
    for (int i = 0; i < mItems.size(); ++i)
        if (mItems.at(i) == item)
            return i;
    return -1;
}

void ToggleGroup::setSelectedIndex(int index)
{
    if (index < 0 || index >= mItems.size())
        index = -1;
    // A required selection can't be cleared, so this request, like any index out of range, changes
    // nothing here.
    if (index < 0 && mSelectionRequired && !mItems.isEmpty())
        return;
    select(index);
}

void ToggleGroup::setSelectionRequired(bool required)
{
    mSelectionRequired = required;
    if (required && mSelectedIndex < 0 && !mItems.isEmpty())
        select(0);
}

void ToggleGroup::itemTriggered(ToggleButton* item)
{
    const int index = itemIndex(item);
    if (index != mSelectedIndex)
        select(index);
    else if (!mSelectionRequired)
        select(-1);
}

void ToggleGroup::itemSelectionChanged(ToggleButton* item)
{
    // Changes that select() or the restoring step below make themselves must not start another
    // selection.
    if (mUpdating)
        return;
    const int index = itemIndex(item);
    if (item->isSelected())
        select(index);
    else if (index == mSelectedIndex)
        setSelectedIndex(-1);
    // A required selection stays: the item that was turned off by code is turned on again.
    if (!item->isSelected() && index == mSelectedIndex) {
        // The guard keeps the restored button from running select() again through this method.
        mUpdating = true;
        item->setSelectedQuietly(true);
        mUpdating = false;
    }
}

void ToggleGroup::select(int index)
{
    const bool changed = index != mSelectedIndex;
    // Set before the buttons change, so their CHANGE listeners already read the new index.
    mSelectedIndex = index;
    mUpdating = true;
    for (int i = 0; i < mItems.size(); ++i)
        if (mItems.at(i))
            mItems.at(i)->setSelected(i == index);
    mUpdating = false;
    // Sent last, when all the buttons match the index and the guard is off, so a listener may
    // select again.
    if (changed)
        dispatchEventWith(Event::CHANGE);
}

} // namespace platform
