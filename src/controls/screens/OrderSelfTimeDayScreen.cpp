/*
 * Shows the pick-up slots of one grid day as list rows and keeps their availability current. Rows
 * are filled once the page is both initialized and shown, whichever comes last, and the day is
 * looked up in OrderTimeGrid at each fill. The list and the page share the row objects, so a
 * refresh changes slots in place and then has the renderers redraw their state. Each refresh
 * schedules the next one while the page is shown; hiding ends the chain and disposing cancels it.
 */
#include "controls/screens/OrderSelfTimeDayScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/renderers/OrderSelfTimeDayRenderer.h"
#include "controls/renderers/OrderSelfTimeDayTopRenderer.h"
#include "data/OrderTimeGrid.h"
#include "data/PickupSlots.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Constants.h"

#include <algorithm>

namespace app {

using common::AnchorLayoutDataBuilder;

OrderSelfTimeDayScreen::OrderSelfTimeDayScreen(const QString& date) : mDate(date) {}

void OrderSelfTimeDayScreen::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad());

    // The header's line: the title at the left, the check box with its label at the right.
    auto* line = new platform::LayoutGroup;
    line->setLayout(std::make_shared<platform::AnchorLayout>());
    line->setHeight(HEADER_HEIGHT);
    line->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    addChild(line);

    mHeader = new platform::Label(QStringLiteral("Заберу заказ"));
    mHeader->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mHeader->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, EDGE, NAN, 0).build());
    line->addChild(mHeader);

    mAvailableOnly = new platform::Check;
    // Checked from the start, so the first fill leaves out the unavailable slots.
    mAvailableOnly->setSelectedQuietly(true);
    mAvailableOnly->setLayoutData(AnchorLayoutDataBuilder(NAN, EDGE, NAN, NAN, NAN, 0).build());
    mAvailableOnly->addEventListener(platform::Event::CHANGE, this,
                                     [this](platform::Event&) { availableOnlyChanged(); });
    line->addChild(mAvailableOnly);

    mAvailableLabel = new platform::Label(QStringLiteral("Доступное время"));
    mAvailableLabel->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mAvailableLabel->setTouchable(false);
    mAvailableLabel->setLayoutData(AnchorLayoutDataBuilder(NAN, LABEL_GAP, NAN, NAN, NAN, 0)
                                       .rightAnchorDisplayObject(mAvailableOnly)
                                       .build());
    line->addChild(mAvailableLabel);

    mList = new platform::List;
    mList->setSelectable(true);
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setVariableItemDimensions(true)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPaddingBottom(HEADER_HEIGHT)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mList->setItemRendererFactory(PickupSlotRow::TYPE_ROW, [] { return new OrderSelfTimeDayRenderer; });
    mList->setItemRendererFactory(PickupSlotRow::TYPE_TOP, [] { return new OrderSelfTimeDayTopRenderer; });
    // The row's type doubles as the factory id, so a new type needs its own factory registered
    // above.
    mList->setFactoryIDFunction(
        [](const QVariant& item, int) { return item.value<PickupSlotRowPtr>()->type; });
    mList->setLayoutData(AnchorLayoutDataBuilder(HEADER_HEIGHT, 0, 0, 0).build());
    addChild(mList);

    // Has to be set before the call below, which otherwise returns at once. If show() came first,
    // this call does the fill it had to skip.
    mBuilt = true;
    commitData();
}

void OrderSelfTimeDayScreen::show()
{
    mShown = true;
    commitData();
}

void OrderSelfTimeDayScreen::hide()
{
    // A pending refresh still runs once, and schedules no other.
    mShown = false;
}

// Gives an empty object when the stored grid no longer has this date.
QJsonObject OrderSelfTimeDayScreen::day() const
{
    for (const QJsonValue day : OrderTimeGrid::days())
        if (day["date"].toString() == mDate)
            return day.toObject();
    return {};
}

void OrderSelfTimeDayScreen::commitData()
{
    if (!mBuilt || !mShown)
        return;
    const QJsonObject shown = day();
    // The interval and the busy map are kept as members because refresh() evaluates the slots
    // again without reading the day.
    mInterval = PickupSlots::intervalOf(shown);
    mBusy = PickupSlots::busyOf(shown);
    mRows.clear();
    QVariantList items;
    // The last argument is true with the box unchecked, which lets the unavailable slots in as
    // well.
    const QList<PickupSlot> offered =
        PickupSlots::slotsOf(shown, OrderTimeGrid::cookingUnits(), mBusy, !mAvailableOnly->isSelected());
    // List item and mRows entry point to the same row, so a change to a slot or to the selected
    // index is seen through both. Their order must stay equal, as the list's index is used to look
    // into mRows.
    for (const PickupSlotRow& row : PickupSlots::rowsOf(offered)) {
        mRows.append(std::make_shared<PickupSlotRow>(row));
        items.append(QVariant::fromValue(mRows.last()));
    }
    // The old index would otherwise point into the new rows.
    mList->setSelectedIndex(-1);
    mList->setDataProvider(std::make_shared<platform::ListCollection>(items));
    scheduleRefresh();
}

PickupSlotRowPtr OrderSelfTimeDayScreen::getSelectedTime() const
{
    if (!mBuilt)
        return nullptr;
    const int selected = mList->selectedIndex();
    if (selected < 0 || selected >= mRows.size())
        return nullptr;
    // A choice that passed while its row was out of view counts as none.
    const PickupSlot* chosen = mRows[selected]->slotAt(mRows[selected]->selectedIndex);
    return chosen && chosen->isEnabled ? mRows[selected] : nullptr;
}

void OrderSelfTimeDayScreen::scheduleRefresh()
{
    // At most one call is pending: a fill during the wait leaves the running delay as it is.
    if (mShown && !mRefresh.isActive())
        mRefresh = platform::DelayedCall::after(this, REFRESH_SECONDS, [this] { refresh(); });
}

void OrderSelfTimeDayScreen::refresh()
{
    // Lets go of the call that is running now, so that scheduleRefresh() finds none active and can
    // set the next.
    mRefresh = platform::AnimationHandle();
    const int cookingLoad = OrderTimeGrid::cookingUnits();
    for (const PickupSlotRowPtr& row : std::as_const(mRows))
        for (PickupSlot& slot : row->items)
            PickupSlots::evaluate(slot, mInterval, cookingLoad, mBusy);
    if (mAvailableOnly->isSelected()) {
        // Runs from the end so that a removal does not shift rows still to be looked at. If rows 1
        // and 2 of four have passed, 2 goes first and 1 is still found at 1.
        for (qsizetype index = mRows.size() - 1; index >= 0; --index) {
            const PickupSlotRow& row = *mRows[index];
            // none_of also holds for a row without slots, so isFull() has to be asked as well.
            const bool allPassed =
                row.isFull() && std::none_of(row.items.begin(), row.items.end(),
                                             [](const PickupSlot& slot) { return slot.isEnabled; });
            if (allPassed) {
                // Removed from both at the same index, or the list's selection would lead to
                // another row.
                mRows.removeAt(index);
                mList->dataProvider()->removeItemAt(int(index));
            }
        }
    }
    for (int index = 0; index < mRows.size(); ++index)
        if (auto* renderer = dynamic_cast<OrderSelfTimeDayRenderer*>(mList->rendererAt(index)))
            renderer->updateState();
    scheduleRefresh();
}

void OrderSelfTimeDayScreen::availableOnlyChanged()
{
    // The fill drops the choice and may change the number of rows, so the old scroll position
    // means nothing and the list returns to its top.
    commitData();
    mList->scrollToDisplayIndex(0);
}

void OrderSelfTimeDayScreen::dispose()
{
    // Cancelled before the base class disposes the page, since the pending call would run
    // refresh() on it.
    mRefresh.cancel();
    mShown = false;
    LayoutGroup::dispose();
}

} // namespace app
