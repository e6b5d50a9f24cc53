/*
 * Holds two full-size views, an invitation to log in and a scrolling column of loyalty blocks, and
 * shows one of them according to the login. commitData makes that choice, refills the blocks for a
 * signed-in guest and asks for the transaction history when there is none. The answers come back
 * through api_eventHandler, which refreshes just the history and the balance. Block events leave
 * as operations for the main screen, except promo codes, which are sent from here. The scroll
 * position is kept at dispose and given back by a commit.
 */
#include "controls/screens/MainLoyaltyScreen.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/fragments/MainLoyaltyAddFragment.h"
#include "controls/fragments/MainLoyaltyCountFragment.h"
#include "controls/fragments/MainLoyaltyHistoryFragment.h"
#include "controls/fragments/MainLoyaltyInfoFragment.h"
#include "controls/fragments/MainLoyaltyPresentsFragment.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ScrollContainer.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::LocaleManager;
using platform::DisplayObject;
using platform::Event;

namespace {

// Both flags change together, so that a hidden block leaves no gap in the column.
void setShown(DisplayObject* object, bool shown)
{
    object->setVisible(shown);
    object->setIncludeInLayout(shown);
}

} // namespace

MainLoyaltyScreen::MainLoyaltyScreen() : MainTabPage(Screens::MAIN_LOYALTY)
{
    setWidth(common::Device::stageWidth());
}

void MainLoyaltyScreen::initialize()
{
    // The tab is as wide as the stage; the navigator may not have measured itself when the
    // tab is built as the page it restores.
    const qreal innerWidth = common::Device::stageWidth() - 2 * GAP;
    // The view for a guest who is not signed in: a picture, a message and a button that asks for
    // the login.
    mEmpty = new platform::LayoutGroup;
    mEmpty->setLayout(common::VerticalLayoutBuilder()
                          .setGap(GAP)
                          .setPadding(GAP)
                          .setHorizontalAlign(platform::HorizontalAlign::Center)
                          .setVerticalAlign(platform::VerticalAlign::Middle)
                          .build());
    mEmpty->addChild(new platform::Image(Assets::emptyLoyalties));
    mEmptyMessage = new platform::Label;
    mEmptyMessage->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE_CENTER);
    mEmptyMessage->setWordWrap(true);
    mEmptyMessage->setWidth(innerWidth);
    mEmpty->addChild(mEmptyMessage);
    mEmptyButton = new platform::Button;
    mEmptyButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mEmptyButton->addEventListener(Event::TRIGGERED, this, [this](Event&) {
        sendOperation({{QStringLiteral("operation"), Operations::LOGIN}});
    });
    mEmpty->addChild(mEmptyButton);
    addChild(mEmpty);

    mColumn = new platform::ScrollContainer;
    mColumn->setLayout(common::VerticalLayoutBuilder().setGap(GAP).setPadding(GAP).build());
    mColumn->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mColumn->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    addChild(mColumn);
    mCount = new MainLoyaltyCountFragment(innerWidth);
    mAdd = new MainLoyaltyAddFragment(innerWidth);
    mPresents = new MainLoyaltyPresentsFragment(innerWidth);
    mInfo = new MainLoyaltyInfoFragment(innerWidth);
    mHistory = new MainLoyaltyHistoryFragment(innerWidth);
    // The order of this list is the order of the blocks from top to bottom.
    for (DisplayObject* block :
         std::initializer_list<DisplayObject*>{mCount, mAdd, mPresents, mInfo, mHistory})
        mColumn->addChild(block);
    // The count and history blocks are only filled from here; no events of theirs are listened
    // for.
    for (DisplayObject* block : std::initializer_list<DisplayObject*>{mAdd, mPresents, mInfo})
        block->addEventListener(common::CustomEvent::EVENT, this, &MainLoyaltyScreen::block_eventHandler);

    // Set before the commit, because updateLoyaltiesCount skips an unbuilt tab.
    setBuilt();
    commitData();
}

void MainLoyaltyScreen::commitData()
{
    if (!isShowing())
        return;
    const bool authed = User::isAuthed();
    setShown(mEmpty, !authed);
    setShown(mColumn, authed);
    mPresents->setVisible(authed);
    mEmptyMessage->setText(LocaleManager::getTranslate(QStringLiteral("SCREEN_MAIN_LOYALTY_MESSAGE_EMPTY")));
    mEmptyButton->setLabel(LocaleManager::getTranslate(QStringLiteral("SCREEN_MAIN_LOYALTY_BUTTON_EMPTY")));
    setShown(mAdd, !Constants::isEnabledMainLoyaltyScreenHideAddBonuses());
    // The rest needs a signed-in guest's data. The texts above are set either way, so the empty
    // view is complete when the guest signs out.
    if (!authed)
        return;
    updateLoyaltiesCount();
    mInfo->setData(Place::loyaltyInfo());
    mPresents->setData(Place::loyaltyPresent());
    restoreEntryOnce(mColumn);
    mHistory->commitData();
    checkHistory();
}

// The balance comes from User at each call, so the callers need only say that it may have changed.
void MainLoyaltyScreen::updateLoyaltiesCount()
{
    if (isBuilt())
        mCount->setValue(User::client().loyalties);
}

// Asks only when no history is held, the tab has a parent to send the operation through, and no
// such request is already listed. The last check keeps commits that follow each other closely from
// asking twice. A history that stays empty can be asked for again by a later commit.
void MainLoyaltyScreen::checkHistory()
{
    if (!User::loyaltyHistory().isEmpty() || !parentObject())
        return;
    if (!common::RequestManager::checkRequest(ApiController::LOYALTY, ApiMethod::GET_TRANSACTIONS).isEmpty())
        return;
    sendOperation({{QStringLiteral("operation"), Operations::GET_TRANSACTIONS}});
}

// A promo code is taken from "item" and goes straight out as a request; every other operation is
// passed on unchanged.
void MainLoyaltyScreen::block_eventHandler(Event& event)
{
    const QVariantMap data = event.data().toMap();
    if (data.value(QStringLiteral("operation")).toString() == Operations::PROMO) {
        ApiRequests::createTransactionForPromocode(data.value(QStringLiteral("item")).toString());
        return;
    }
    sendOperation(data);
}

void MainLoyaltyScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!event.request || !isBuilt())
        return;
    const QString& service = event.request->service;
    const QString& method = event.request->method;
    // A history answer also refreshes the balance, while a profile answer touches the balance
    // alone.
    if (service == ApiController::LOYALTY && method == ApiMethod::GET_TRANSACTIONS) {
        mHistory->commitData();
        updateLoyaltiesCount();
    } else if (service == ApiController::PROFILE && method == ApiMethod::GET_PROFILE) {
        updateLoyaltiesCount();
    }
}

void MainLoyaltyScreen::addedToStage()
{
    MainTabPage::addedToStage();
    // A signed-in commit has just asked; a signed-out guest's request sends nothing, yet the
    // tab asks as it comes.
    if (!User::isAuthed())
        checkHistory();
}

// commitData does nothing while the tab is not showing, so the tab commits when it turns visible
// and catches up with what changed meanwhile. The base class handles the change first, and its
// result is returned untouched.
QVariant MainLoyaltyScreen::itemChange(GraphicsItemChange change, const QVariant& value)
{
    const QVariant result = MainTabPage::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.toBool())
        commitData();
    return result;
}

void MainLoyaltyScreen::draw()
{
    // The column is made after the empty view, so one check covers both. Each gets the full size,
    // as only one of them is shown at a time.
    if (!mColumn)
        return;
    mEmpty->setSize(width(), height());
    mColumn->setSize(width(), height());
}

void MainLoyaltyScreen::dispose()
{
    // The position has to be read before the base class disposes of the column; an unbuilt tab has
    // none to keep.
    if (isBuilt())
        keepScroll(mColumn);
    MainTabPage::dispose();
}

} // namespace app
