/*
 * Shows the server's check as a column of panels and passes the order on once the last choices fit
 * it. The check lives in User: commitData compares that copy with the one in _data, takes over a
 * differing one through setData, and fills the panels only on a run where both are equal. New
 * checks enter through api_eventHandler, among them the one asked for when the guest picks another
 * store. The panels for store, change, cards and loyalty start folded and open by what the check,
 * the place and the payment system call for. Confirm checks the required store first, then the
 * points, and only then sends APPLY.
 */
#include "controls/screens/CheckScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/VerticalFold.h"
#include "controls/fragments/CheckCardsFragment.h"
#include "controls/fragments/CheckChangeFragment.h"
#include "controls/fragments/CheckConfidenceFragment.h"
#include "controls/fragments/CheckItemsFragment.h"
#include "controls/fragments/CheckLoyaltyFragment.h"
#include "controls/fragments/CheckPaymentsFragment.h"
#include "controls/fragments/CheckPointFragment.h"
#include "controls/fragments/CheckWarningsFragment.h"
#include "data/PayCards.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

// Padding and gap of the page, and the margin taken off both sides for the receipt's width: on a
// stage 360 wide the receipt gets 360 - 2 * 16 = 328.
constexpr qreal EDGE = 16;
const QString DATA = QStringLiteral("data");
// The result code whose data is a new check; api_eventHandler stores it in User.
const QString ORC_300 = QStringLiteral("orc_300");
// The result code after which the saved cards are read anew from PayCards.
const QString CARDS_ANSWER = QStringLiteral("ps_alfabank_700");

// Gives an empty object when the variant holds no check, which looks the same as an empty check.
// That is why commitData asks canConvert before it compares.
QJsonObject shownCheck(const QVariant& data)
{
    return data.value<QJsonObject>();
}

} // namespace

CheckScreen::CheckScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

void CheckScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU});
    setLayout(std::make_shared<platform::AnchorLayout>());
    // The screen itself stands still; mPage inside it does the scrolling.
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    mPage = new platform::ScrollContainer;
    mPage->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPadding(EDGE)
                         .setGap(EDGE)
                         // The spacer brings its own room.
                         .setLastGap(0)
                         .build());
    mPage->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mPage->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mPage->setClipContent(true);
    mPage->setLayoutData(common::AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(mPage);

    // The receipt is given its width at once, so the number must follow the page's side padding if
    // that changes.
    mItems = new CheckItemsFragment(common::Device::stageWidth() - 2 * EDGE);
    mPage->addChild(mItems);
    mWarnings = new CheckWarningsFragment;
    mPage->addChild(mWarnings);
    mPoint = new CheckPointFragment;
    // A store can change what the server answers, so the choice asks for a new check instead of
    // patching the shown one. The answer comes in through api_eventHandler and refills every
    // panel.
    mPoint->addEventListener(common::CustomEvent::EVENT, this, [](platform::Event& event) {
        const QVariantMap data = event.data().toMap();
        if (data.value(QStringLiteral("operation")) == Operations::UPDATE &&
            data.value(QStringLiteral("type")) == Operations::POINT)
            ApiRequests::createCheck(true);
    });
    mPage->addChild(mPoint);
    mPayments = new CheckPaymentsFragment;
    // setCheckVisibility reads the payment system from User, so the panel has to store the choice
    // before it triggers this event.
    mPayments->addEventListener(platform::Event::TRIGGERED, this,
                                [this](platform::Event&) { setCheckVisibility(); });
    mPage->addChild(mPayments);
    mChange = new CheckChangeFragment;
    mPage->addChild(mChange);
    mCards = new CheckCardsFragment;
    mPage->addChild(mCards);
    mLoyalty = new CheckLoyaltyFragment;
    mPage->addChild(mLoyalty);
    mConfidence = new CheckConfidenceFragment;
    mConfidence->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        if (event.data().toMap().value(QStringLiteral("operation")) == Operations::OPEN_CONFIDENCE_POLICY)
            send(Operations::OPEN_CONFIDENCE_POLICY);
    });
    mPage->addChild(mConfidence);

    // What the panels leave of the view: the confirm button stands at its foot.
    auto* spacer = new platform::LayoutGroup;
    spacer->setLayoutData(
        std::make_shared<platform::LinearLayoutData>(platform::LinearLayoutData::NONE, 100));
    mPage->addChild(spacer);

    auto* bottom = new platform::LayoutGroup;
    bottom->setLayout(
        common::HorizontalLayoutBuilder().setHorizontalAlign(platform::HorizontalAlign::Center).build());
    mPage->addChild(bottom);
    mConfirm = new platform::Button;
    mConfirm->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mConfirm->addEventListener(platform::Event::TRIGGERED, this,
                               [this](platform::Event&) { confirm_triggeredHandler(); });
    bottom->addChild(mConfirm);

    // Hidden until a check asks for them.
    for (platform::DisplayObject* panel :
         {static_cast<platform::DisplayObject*>(mChange), static_cast<platform::DisplayObject*>(mCards),
          static_cast<platform::DisplayObject*>(mPoint), static_cast<platform::DisplayObject*>(mLoyalty)})
        VerticalFold::fold(panel);

    // Set before commitData, which would otherwise stop at its own _isBuilt test and leave the new
    // panels empty.
    _isBuilt = true;
    commitData();
}

// Safe to call repeatedly and before the build: without a check in User it sets only the title,
// and before the build it only moves the check into _data. The panels are then filled by the call
// at the end of initialize.
void CheckScreen::commitData()
{
    setTitle(LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_TITLE")));
    // The kept check is put back a moment later, not within this run. The isActive test keeps
    // further commits during the wait from starting a second timer.
    if (restoredProperties() && !mRestore.isActive())
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this] { restoreProperties(); });
    const std::optional<QJsonObject>& current = User::checkDetails();
    if (!current)
        return;
    // A first check, or one that differs from the one shown, goes through setData and ends this
    // run. Filling the panels here as well would show a check that _data does not hold yet, and
    // screenProperties keeps _data for the way back.
    if (!_data.canConvert<QJsonObject>() || shownCheck(_data) != *current) {
        setData(QVariant::fromValue(*current));
        return;
    }
    if (!_isBuilt)
        return;
    const CheckDetails check(*current);
    // Kept for confirm_triggeredHandler, which tests the guest's choices against the same check
    // the panels show.
    mCheck = check;

    const bool withAgreement = Place::isEnabledConfidencePanel();
    mConfidence->setVisible(withAgreement);
    // Left in the layout, an invisible panel would still take its height and a gap in the column.
    mConfidence->setIncludeInLayout(withAgreement);
    mConfirm->setLabel(LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_BUTTON_APPLY")));
    setCheckVisibility();
    mPayments->setData(check.paysystems);
    mItems->setData(check);

    mPoint->setData({{"title", LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_POINT_TITLE"))},
                     {"prompt", LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_POINT_PROMPT"))},
                     {"points", storesFor(check)},
                     {"choiceTitle",
                      LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_POINT_CHOICE_DRAWER_TITLE"))},
                     {"isPointRequired", check.isPointRequired}});
    // The flag means folded, hence the negation. The panel gets its stores even while folded, so
    // it has nothing to catch up on when a later check opens it.
    VerticalFold::apply(mPoint, !check.isPointEnabled, this);

    applyLoyaltyOffer(check);
    mCards->setData(PayCards::items());
    mWarnings->setData(check.warnings);
}

// Without points from the plugin, all of the city's stores are offered. With them, the check's ids
// decide, less those that Place returns without an id and those of another city. For ids 3, 7 and
// 9, where 7 belongs to another city and 9 is not found, only store 3 is offered, in the check's
// order.
QJsonArray CheckScreen::storesFor(const CheckDetails& check) const
{
    const QString cityId = User::city().id;
    if (!Place::isEnabledPointsFromPlugin())
        return Place::getPointsForCity(cityId);
    QJsonArray stores;
    for (const QString& id : check.points) {
        const QJsonObject store = Place::getPointById(id);
        if (!Loose::textOrEmpty(store.value("id")).isEmpty() && Loose::sameId(store.value("cityId"), cityId))
            stores.append(store);
    }
    return stores;
}

// Brings User and the loyalty panel in line with the check's offer. It runs on each filling of the
// panels, since a new check may bring another limit or no offer at all.
void CheckScreen::applyLoyaltyOffer(const CheckDetails& check)
{
    if (!check.hasLoyaltyOffer()) {
        // No offer: nothing of an earlier check's points may go with this order.
        User::setOrderLoyaltiesSum(0);
        User::setOrderLoyaltiesId(0);
        mLoyalty->setText(QString());
        VerticalFold::apply(mLoyalty, true, this);
        return;
    }
    // A sum over the new limit is dropped, not cut down to it: with a stored sum of 150 and a
    // limit of 100 the order starts again from 0, while 80 stays as it is.
    if (User::orderLoyaltiesSum() > check.loyaltyMaxSum)
        User::setOrderLoyaltiesSum(0);
    User::setOrderLoyaltiesId(check.loyaltyId);
    mLoyalty->setText(
        Patterns::replaceFirst(LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_LOYALTY_TEXT")),
                               Patterns::PRICE, QString::number(check.loyaltyMaxSum)));
    VerticalFold::apply(mLoyalty, false, this);
}

// Runs on each commit, on a change of payment system and on a new card list. Cash opens the change
// panel and folds the cards. One of the two bank systems opens the cards only if at least one is
// saved; with none, both panels stay folded.
void CheckScreen::setCheckVisibility()
{
    if (!_isBuilt)
        return;
    const int paysystem = User::paysystem();
    // A place without short change never shows the panel, so the payment system is not even looked
    // at.
    if (!Place::isEnabledOrderShortChange())
        VerticalFold::fold(mChange);
    else
        VerticalFold::apply(mChange, paysystem != PayTypes::MONEY, this);
    const bool bank = paysystem == PayTypes::ALFABANK || paysystem == PayTypes::SBERBANK;
    VerticalFold::apply(mCards, !(bank && !PayCards::items().isEmpty()), this);
}

void CheckScreen::api_eventHandler(const common::ApiEvent& event)
{
    // Answers without a uid are passed over. Before the build the panels are still null, so
    // nothing may be handed to them.
    if (event.uid.isEmpty() || !_isBuilt)
        return;
    // User must hold the new check before commitData runs, because commitData takes the check from
    // there and not from the event.
    if (event.resultCode == ORC_300) {
        User::setCheckDetails(event.data.toObject());
        commitData();
    } else if (event.resultCode == CARDS_ANSWER) {
        // The visibility is worked out again after the list, as a first saved card opens the panel
        // and the loss of the last one folds it.
        mCards->setData(PayCards::items());
        setCheckVisibility();
    }
}

// Keeps the shown check under the key that restoreProperties reads. Before the build there is
// nothing worth keeping.
platform::ScreenProperties CheckScreen::screenProperties() const
{
    if (!_isBuilt)
        return {};
    return std::make_shared<QVariantMap>(QVariantMap{{DATA, _data}});
}

void CheckScreen::restoreProperties()
{
    if (!restoredProperties())
        return;
    const QVariant kept = restoredProperties()->value(DATA);
    // Cleared before setData: a commitData run that follows would otherwise find the properties
    // still there and start the timer again.
    setRestoredProperties({});
    setData(kept);
}

// The store is asked for before the points are looked at, so the guest meets one complaint at a
// time. Each failed test returns before anything is written or sent.
void CheckScreen::confirm_triggeredHandler()
{
    if (mCheck && mCheck->isPointEnabled && mCheck->isPointRequired &&
        Loose::textOrEmpty(User::orderPoint().value("id")).isEmpty()) {
        new common::AlertPopup(
            Assets::getQuad(),
            LocaleManager::getTranslate(QStringLiteral("ALERT_TITLE_ORDER_CANT_BE_CREATED_REASON_NO_POINT")),
            platform::Texture(),
            LocaleManager::getTranslate(QStringLiteral("ALERT_TEXT_ORDER_CANT_BE_CREATED_REASON_NO_POINT")),
            {{LocaleManager::getTranslate(QStringLiteral("ALERT_BUTTON_DESTROY")), Operations::DESTROY}});
        return;
    }
    // The limit itself is allowed: with a limit of 100, 100 passes and 101 shows the error.
    if (mCheck && mCheck->hasLoyaltyOffer() && mLoyalty->value() > mCheck->loyaltyMaxSum) {
        mLoyalty->showError();
        new common::Toast(QStringLiteral("TOAST_CHECK_LOYALTIES_INCORRECT"));
        return;
    }
    // Written before APPLY is sent, so whoever handles it finds the tested sum in User. Without an
    // offer it is 0, whatever the folded panel still holds.
    User::setOrderLoyaltiesSum(mCheck && mCheck->hasLoyaltyOffer() ? mLoyalty->value() : 0);
    send(Operations::APPLY);
}

// Both operations of this screen, the order and the confidence policy, go out in this one form.
void CheckScreen::send(const QString& operation)
{
    dispatchEventWith(
        common::CustomEvent::EVENT, false,
        QVariantMap{{QStringLiteral("screen"), Screens::CHECK}, {QStringLiteral("operation"), operation}});
}

} // namespace app
