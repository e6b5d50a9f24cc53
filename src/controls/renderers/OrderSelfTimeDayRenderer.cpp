/*
 * Draws up to three pickup slots of a row as buttons and keeps the chosen one in step with the
 * list's selection. The choice lives in the shared row record as selectedIndex; mChosen is the
 * renderer's copy of it, -1 while the row is not selected. A tap writes the position into the
 * record first and then asks for selection, so that setSelected finds it there. Data, selection
 * and slot refreshes all end in updateState, which redraws every position and asks for a new
 * layout.
 */
#include "controls/renderers/OrderSelfTimeDayRenderer.h"

#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/Restyle.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

OrderSelfTimeDayRenderer::OrderSelfTimeDayRenderer() : OrderSelfTimeDayRenderer(HEIGHT, SPACE_ABOVE) {}

// Lets a subclass give the row another height and top space; the button height follows from both
// in updateChildrenLayout.
OrderSelfTimeDayRenderer::OrderSelfTimeDayRenderer(qreal height, qreal spaceAbove)
    : mHeight(height), mSpaceAbove(spaceAbove)
{
}

void OrderSelfTimeDayRenderer::initialize()
{
    setHeight(mHeight);
    for (int position = 0; position < PickupSlotRow::SIZE; ++position) {
        Position& parts = mPositions[position];
        parts.button = new platform::Image(Assets::buttonOrderSelfTimeUpTexture);
        parts.button->setScale9Grid(Assets::sgButtonOrderSelfTime);
        // The listener below hears TRIGGERED from the button itself, so each button carries its
        // own recognizer.
        new platform::TapRecognizer(parts.button);
        parts.button->addEventListener(platform::Event::TRIGGERED, this,
                                       [this, position](platform::Event&) { tapped(position); });
        addChild(parts.button);
        // The labels are added after their button and so lie over it; being untouchable, they let
        // a tap on the text reach the button.
        for (platform::Label** label : {&parts.title, &parts.comment}) {
            *label = new platform::Label;
            (*label)->setTouchable(false);
            addChild(*label);
        }
    }
    // Until this is set updateState returns at once, because the buttons and labels it draws on do
    // not exist.
    setIsBuilt(true);
}

// Null while the data holds no row, so callers check it. The pointer stays good only as long as
// data() holds the row.
PickupSlotRow* OrderSelfTimeDayRenderer::row() const
{
    return data().value<PickupSlotRowPtr>().get();
}

void OrderSelfTimeDayRenderer::commitData()
{
    const PickupSlotRow* shown = row();
    mChosen = isSelected() && shown ? shown->selectedIndex : -1;
    updateState();
}

// Redraws when the selection flips or when the chosen position moved within a row that stays
// selected. The old state has to be read before the base call overwrites it.
void OrderSelfTimeDayRenderer::setSelected(bool selected)
{
    const bool changed = selected != isSelected();
    BaseListItemRenderer::setSelected(selected);
    const PickupSlotRow* shown = row();
    const int chosen = selected && shown ? shown->selectedIndex : -1;
    if (!changed && chosen == mChosen)
        return;
    // Set before drawing: when dropChoice leads back here, the nested pass finds -1 and cannot
    // drop the choice again.
    mChosen = chosen;
    updateState();
}

void OrderSelfTimeDayRenderer::updateState()
{
    if (!isBuilt() || !row())
        return;
    for (int position = 0; position < PickupSlotRow::SIZE; ++position)
        if (!drawPosition(position))
            return;
    // New texts change the label widths, and the labels are centred by those widths.
    invalidate(Invalidation::Layout);
}

bool OrderSelfTimeDayRenderer::drawPosition(int position)
{
    Position& parts = mPositions[position];
    const PickupSlot* slot = row()->slotAt(position);
    // A position without a slot is hidden and cannot be tapped, but its place in the row stays
    // empty.
    for (platform::DisplayObject* part : {static_cast<platform::DisplayObject*>(parts.button),
                                          static_cast<platform::DisplayObject*>(parts.title),
                                          static_cast<platform::DisplayObject*>(parts.comment)})
        part->setVisible(slot);
    parts.enabled = slot && slot->isEnabled;
    if (!slot)
        return true;
    parts.title->setText(slot->name);
    parts.comment->setText(slot->comment);
    if (!slot->isEnabled && position == mChosen) {
        dropChoice();
        return false;
    }
    if (!slot->isEnabled) {
        parts.button->setTexture(Assets::buttonOrderSelfTimeDisabledTexture);
        platform::restyle(parts.title, AppTheme::STYLE_LABEL_LARGE_CENTER_GRAY);
    } else if (position == mChosen) {
        parts.button->setTexture(Assets::buttonOrderSelfTimeSelectedTexture);
        platform::restyle(parts.title, AppTheme::STYLE_LABEL_LARGE_CENTER_WHITE);
        platform::restyle(parts.comment, AppTheme::STYLE_LABEL_REGULAR_WHITE_MIDDLE);
    } else {
        parts.button->setTexture(Assets::buttonOrderSelfTimeUpTexture);
        platform::restyle(parts.title, AppTheme::STYLE_LABEL_LARGE_CENTER);
        platform::restyle(parts.comment, AppTheme::STYLE_LABEL_REGULAR_GRAY_MIDDLE);
    }
    return true;
}

// Clears the record first, so that whichever path deselects the row reads -1 from it. The list is
// asked when it has this row selected; otherwise the renderer deselects itself.
void OrderSelfTimeDayRenderer::dropChoice()
{
    row()->selectedIndex = -1;
    if (auto* list = dynamic_cast<platform::List*>(owner()); list && list->selectedIndex() == index())
        list->setSelectedIndex(-1);
    else
        setSelected(false);
}

void OrderSelfTimeDayRenderer::tapped(int position)
{
    PickupSlotRow* shown = row();
    if (!shown || !mPositions[position].enabled || position == mChosen)
        return;
    shown->selectedIndex = position;
    // Within a selected row the list's selection does not change, so the row redraws itself.
    if (isSelected()) {
        mChosen = position;
        updateState();
    } else {
        // The list selects this row and deselects the one chosen before.
        dispatchEventWith(platform::Event::TRIGGERED);
        // Covers an owner that did not select the row in answer to the event; the tap still shows.
        if (!isSelected())
            setSelected(true);
    }
}

void OrderSelfTimeDayRenderer::updateChildrenLayout()
{
    // With a width of 360 each button is (360 - 32) / 3 = 109.33 wide, and left is (360 - 328 - 8)
    // / 2 = 12, which leaves 12 free on both sides.
    const qreal buttonWidth = (width() - INSET) / PickupSlotRow::SIZE;
    // 72 - 4 - 4 = 64 for the ordinary row, and 88 - 20 - 4 = 64 for the first row of an hour, so
    // the buttons match.
    const qreal buttonHeight = mHeight - mSpaceAbove - SPACE_BELOW;
    const qreal left = (width() - PickupSlotRow::SIZE * buttonWidth - (PickupSlotRow::SIZE - 1) * GAP) / 2;
    for (int position = 0; position < PickupSlotRow::SIZE; ++position) {
        const Position& parts = mPositions[position];
        const qreal x = left + position * (buttonWidth + GAP);
        parts.button->setX(x);
        parts.button->setY(mSpaceAbove);
        parts.button->setSize(buttonWidth, buttonHeight);
        // Centred on the button by their own width: the comment styles align left.
        for (platform::Label* label : {parts.title, parts.comment}) {
            label->validate();
            label->setX(x + (buttonWidth - label->width()) / 2);
        }
        const bool commented = !parts.comment->text().isEmpty();
        // A title with a comment moves up by LIFT to make room; alone it sits in the middle of the
        // button.
        parts.title->setY(mSpaceAbove + (buttonHeight - parts.title->height()) / 2 - (commented ? LIFT : 0));
        parts.comment->setY(mHeight - LIFT - parts.comment->height());
    }
}

} // namespace app
