/*
 * Joins a tab bar and swipeable day pages over the stored time grid and turns the chosen slot into
 * the order's time span. A fill recomputes the cooking load and regroups the days, then rebuilds
 * tabs and pages only if the names or dates differ or there are none. A tapped tab moves the pages
 * and a finished swipe moves the tab; comparing their indexes stops the two from driving each
 * other in a circle. While a fill runs, mFilling keeps these handlers from taking its changes for
 * the guest's.
 */
#include "controls/screens/OrderSelfTimeScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ButtonBar.h"
#include "controls/screens/OrderSelfTimeDayScreen.h"
#include "data/OrderTimeGrid.h"
#include "data/PickupSlots.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using platform::Event;
using platform::TabNavigator;

namespace {

const QString LABEL = QStringLiteral("label");
const QString DATE = QStringLiteral("date");

// The date serves as the page's id in the navigator as well, so it has to differ from day to day.
QVariantList tabsOf(const QJsonArray& days)
{
    QVariantList tabs;
    for (const QJsonValue day : days)
        tabs.append(QVariantMap{{LABEL, day["name"].toString()}, {DATE, day["date"].toString()}});
    return tabs;
}

} // namespace

OrderSelfTimeScreen::OrderSelfTimeScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

void OrderSelfTimeScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU});
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    mTabBar = new platform::TabBar;
    mTabBar->setStyleName(AppTheme::STYLE_TABBAR_TOP);
    mTabBar->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    mTabBar->addEventListener(Event::CHANGE, this, [this](Event&) { tabBar_changeHandler(); });

    auto* bar = new ButtonBar(AppTheme::STYLE_BUTTON_PRIMARY, platform::HorizontalAlign::Center);
    mBottomBar = bar;
    mConfirm = bar->button();
    mConfirm->addEventListener(Event::TRIGGERED, this, [this](Event&) { confirm(); });

    mPages = new TabNavigator;
    mPages->setSwipeEnabled(true);
    mPages->setMinimumSwipeVelocity(MINIMUM_SWIPE_VELOCITY);
    mPages->setSwipeDuration(SWIPE_SECONDS);
    mPages->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).topAnchorDisplayObject(mTabBar).build());
    mPages->addEventListener(TabNavigator::DRAG_OFFSET, this, &OrderSelfTimeScreen::navigator_offsetHandler);
    mPages->addEventListener(TabNavigator::SWIPE_END, this, &OrderSelfTimeScreen::navigator_swipeEndHandler);
    // A completed and a cancelled transition both end with the index taken from the tab bar, which
    // is the base for the underline's position on the next drag. An index below zero means no tab
    // and is ignored.
    for (const QString& settled : {TabNavigator::TRANSITION_COMPLETE, TabNavigator::TRANSITION_CANCEL})
        mPages->addEventListener(settled, this, [this](Event&) {
            if (!mFilling && mTabBar->selectedIndex() >= 0)
                mSelectedIndex = mTabBar->selectedIndex();
        });
    // The event carries the page's id. Hiding the page ends its refreshing; the counterpart,
    // show(), is called through the callback given to addPage.
    mPages->addEventListener(TabNavigator::PAGE_HIDDEN, this, [this](Event& event) {
        if (auto* day = qobject_cast<OrderSelfTimeDayScreen*>(mPages->page(event.data().toString())))
            day->hide();
    });

    addChild(mPages);
    // Over the pages, so that their shadows fall on them.
    addChild(mBottomBar);
    addChild(mTabBar);

    // Set ahead of the fill, which stops after the title while this is false.
    _isBuilt = true;
    commitData();
}

void OrderSelfTimeScreen::commitData()
{
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_ORDER_SELF_TITLE")));
    if (!_isBuilt)
        return;
    mConfirm->setLabel(QStringLiteral("ПРОДОЛЖИТЬ"));
    mFilling = true;
    // Load and days are stored before a page is shown, because the day pages read both from
    // OrderTimeGrid when they fill their rows.
    OrderTimeGrid::setCookingUnits(PickupSlots::cookingLoad());
    OrderTimeGrid::setDays(PickupSlots::rebucketed(OrderTimeGrid::days()));
    const QVariantList tabs = tabsOf(OrderTimeGrid::days());
    // The second test covers an empty grid on the first fill: the new tabs then equal the empty
    // mTabs, yet the bar and the pages are still set up.
    if (tabs != mTabs || mTabs.isEmpty())
        rebuildTabs(tabs);
    if (!mTabs.isEmpty()) {
        // The index fits in either case: a rebuild has set it to 0, and without one the tabs are
        // the same as before.
        mTabBar->setSelectedIndex(mSelectedIndex);
        mPages->showPage(mTabs.at(mSelectedIndex).toMap().value(DATE).toString());
    }
    mFilling = false;
}

void OrderSelfTimeScreen::rebuildTabs(const QVariantList& tabs)
{
    mTabs = tabs;
    mSelectedIndex = 0;
    // The old pages go first because their ids are dates that the new grid may contain again.
    mPages->removeAllPages();
    mTabBar->setDataProvider(tabs);
    for (const QVariant& tab : tabs) {
        const QString date = tab.toMap().value(DATE).toString();
        mPages->addPage(date, new OrderSelfTimeDayScreen(date), [](platform::DisplayObject* shown) {
            static_cast<OrderSelfTimeDayScreen*>(shown)->show();
        });
    }
}

OrderSelfTimeDayScreen* OrderSelfTimeScreen::page(int index) const
{
    // Null before the navigator exists and for an index outside the tabs, such as the -1 of a bar
    // without selection.
    if (!mPages || index < 0 || index >= mTabs.size())
        return nullptr;
    return qobject_cast<OrderSelfTimeDayScreen*>(
        mPages->page(mTabs.at(index).toMap().value(DATE).toString()));
}

void OrderSelfTimeScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (event.resultCode != QLatin1String("orc_1100"))
        return;
    // An answer without an "items" array stores an empty grid; the fill then removes the tabs, and
    // confirm answers with its first toast.
    OrderTimeGrid::setDays(event.data.toObject().value("items").toArray());
    commitData();
}

void OrderSelfTimeScreen::tabBar_changeHandler()
{
    // A bar that makes its tabs anew passes through no selection.
    if (mFilling || !_isBuilt || mTabBar->selectedIndex() < 0)
        return;
    // The former index gives the direction: from tab 0 to tab 2 the pages slide left, from 2 to 1
    // they slide right.
    const int old = mSelectedIndex;
    mSelectedIndex = mTabBar->selectedIndex();
    // A swipe that came to rest on the tab's page moves nothing more.
    if (mSelectedIndex == mPages->selectedIndex())
        return;
    mPages->setSelectedIndex(mSelectedIndex, mSelectedIndex > old
                                                 ? platform::ScreenTransition::slideLeft(TAB_SECONDS)
                                                 : platform::ScreenTransition::slideRight(TAB_SECONDS));
}

void OrderSelfTimeScreen::navigator_swipeEndHandler(Event& event)
{
    // The navigator is already on the new page here, so the change handler finds equal indexes and
    // starts no second transition.
    if (!mFilling && event.data().toBool())
        mTabBar->setSelectedIndex(mPages->selectedIndex());
}

void OrderSelfTimeScreen::navigator_offsetHandler(Event& event)
{
    auto* underline =
        qobject_cast<platform::Image*>(mTabBar->childByName(TabBarSelectionAnimationManager::BORDER_NAME));
    if (mFilling || !underline)
        return;
    const qreal stage = common::Device::stageWidth();
    // On a stage 360 wide with tab 1 selected, the underline rests at 120; a drag offset of -90
    // puts it at 120 + 30 = 150.
    underline->setX(mSelectedIndex * stage / DRAG_SHARE - event.data().toDouble() / DRAG_SHARE);
}

void OrderSelfTimeScreen::confirm()
{
    // Tabs are made in the order of the days, so one index finds the tab, its page and its day.
    const int selected = mTabBar->selectedIndex();
    const QJsonArray& days = OrderTimeGrid::days();
    if (mTabs.isEmpty() || selected < 0 || selected >= days.size()) {
        new common::Toast(QStringLiteral("Режим работы недоступен"));
        return;
    }
    const OrderSelfTimeDayScreen* shown = page(selected);
    // Null without a choice, and also when the chosen slot has become unavailable since.
    const PickupSlotRowPtr row = shown ? shown->getSelectedTime() : nullptr;
    if (!row) {
        new common::Toast(QStringLiteral("Выберите время"));
        return;
    }
    // The result of slotAt can be dereferenced here, because getSelectedTime() returns a row only
    // if its chosen slot exists and is enabled.
    const PickupSlots::Span span =
        PickupSlots::spanOf(*row->slotAt(row->selectedIndex), OrderTimeGrid::cookingUnits(),
                            PickupSlots::intervalOf(days.at(selected).toObject()));
    // Written before the event goes out, so its listeners find the span in the draft.
    User::setOrderTimeFrom(span.from);
    User::setOrderTimeTo(span.to);
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{QStringLiteral("screen"), Screens::ORDER_SELF_TIME},
                                  {QStringLiteral("operation"), Operations::APPLY}});
}

} // namespace app
