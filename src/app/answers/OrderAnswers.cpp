/*
 * Turns the server's answers about checks, orders, payments and reviews into stored data, screens
 * and alerts. The install methods bind result codes to handlers, which write to User, Cart,
 * OrderTimeGrid and PayCards and then move the screen stack or open an alert. An order to be paid
 * through a bank goes from orderCreated to paymentInfo, from there to the payment form and page,
 * and ends in OrderRoad::paid; an order paid another way ends in orderCreated itself. The uid kept
 * by OrderRoad tells the answer to a payment confirmation from an ordinary payment state.
 */
#include "app/answers/OrderAnswers.h"

#include "app/answers/AnswerDispatcher.h"
#include "app/answers/AnswerMessages.h"
#include "app/guest/OrderRoad.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/InfoPopup.h"
#include "controls/popups/OrderReviewPopup.h"
#include "controls/screens/BaseScreen.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/OrderTimeGrid.h"
#include "data/PayCards.h"
#include "data/PickupSlots.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/PopUpManager.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Operations.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <optional>

namespace app {

using common::AlertPopup;
using common::ApiEvent;
using common::Loose;
using platform::ScreenTransition;

namespace {

const QStringList BANKS{QStringLiteral("ps_alfabank_"), QStringLiteral("ps_sberbank_")};

// The code of each bank for the number: {"ps_alfabank_100", "ps_sberbank_100"}.
QStringList bankCodes(const QStringList& numbers)
{
    // The codes come out bank by bank: {"101", "102"} gives ps_alfabank_101, ps_alfabank_102,
    // ps_sberbank_101, ps_sberbank_102.
    QStringList codes;
    for (const QString& bank : BANKS)
        for (const QString& number : numbers)
            codes.append(bank + number);
    return codes;
}

QJsonObject dataOf(const ApiEvent& event)
{
    // Data that is not an object becomes an empty one, so the handlers read missing fields as
    // empty values and need no check of their own.
    return event.data.toObject();
}

const AlertPopup::Button CANCEL_ORDER{QStringLiteral("ALERT_BUTTON_CANCEL_ORDER"), Operations::CANCEL_ORDER};
const AlertPopup::Button REPEAT_PAY{QStringLiteral("ALERT_BUTTON_REPEAT_PAY"), Operations::REPEAT_PAY};
const AlertPopup::Button PAY_BY_MONEY{QStringLiteral("ALERT_BUTTON_PAY_BY_MONEY"), Operations::PAY_BY_MONEY};
const AlertPopup::Button CLOSE{AnswerMessages::BUTTON_DESTROY, Operations::DESTROY};

// A payment status as a whole number (a number or a numeric text); none for anything else.
std::optional<int> statusOf(const QJsonValue& value)
{
    // 2 and "2" both give 2, while 1.5, "" and a missing value give none. That matters because 0
    // means paid: a plain toInt() would turn a missing status into 0.
    bool number = value.isDouble();
    const double status = number ? value.toDouble() : value.toString().toDouble(&number);
    if (!number || status != std::trunc(status))
        return std::nullopt;
    return int(status);
}

} // namespace

OrderAnswers::OrderAnswers(ScreenStack& screens, AnswerMessages& messages, OrderRoad& road)
    : mScreens(screens), mMessages(messages), mRoad(road)
{
}

void OrderAnswers::install(AnswerDispatcher& answers)
{
    installCheckAndOrder(answers);
    installPayment(answers);
    answers.on({"ors_800"}, [this](const ApiEvent& event) { orderDetails(event); });
    answers.on({"ors_801"}, [](const ApiEvent& event) { AnswerMessages::codeToast(event.resultCode); });
    answers.on({"os900", "os901", "os902", "os903"}, [this](const ApiEvent& event) {
        // The reviews of the order close before the alert opens; the other codes leave them open
        // and show just the alert.
        if (event.resultCode == QStringLiteral("os900"))
            closeReviews(event);
        mMessages.codeAlert(event.resultCode, AnswerMessages::BUTTON_DESTROY);
    });
}

void OrderAnswers::installCheckAndOrder(AnswerDispatcher& answers)
{
    answers.on({"orc_300"}, [this](const ApiEvent& event) { checkCreated(event); });
    // A refused check and a refused order carry their reasons in the same form, so they share one
    // pop-up.
    answers.on({"orc_301", "orc_401"}, [this](const ApiEvent& event) { showOrderErrorsFor(dataOf(event)); });
    answers.on({"orc_302", "orc_402", "orc_1001", "orc_1101"},
               [this](const ApiEvent& event) { mMessages.codeAlert(event.resultCode); });
    answers.on({"orc_400"}, [this](const ApiEvent& event) { orderCreated(event); });
    // The order's id is read from the request that was sent, not from the answer. The details
    // screen is left only if it is still on top, as the guest may have moved on before the answer
    // came.
    answers.on({"orc_1000"}, [this](const ApiEvent& event) {
        User::removeOrderById(
            Loose::toText(event.request ? event.request->data.value("orderId") : QJsonValue()));
        if (mScreens.activeScreenId() == Screens::ORDER_DETAILS)
            mScreens.pop(ScreenStack::transitionRightFunction());
    });
    answers.on({"orc_1100"}, [this](const ApiEvent& event) { timeGrid(event); });
}

void OrderAnswers::checkCreated(const ApiEvent& event)
{
    // The details are stored before the screen is refreshed or pushed. A check already on top is
    // refreshed in place, so asking again does not pile up check screens.
    User::setCheckDetails(dataOf(event));
    if (mScreens.activeScreenId() == Screens::CHECK)
        mScreens.refreshActiveScreen();
    else
        mScreens.push(Screens::CHECK, ScreenStack::transitionLeftFunction());
}

void OrderAnswers::orderCreated(const ApiEvent& event)
{
    User::setCurrentOrder(dataOf(event).value("item").toObject());
    // The list of presents has to be read here, before Cart::clear() below can empty it. The flag
    // is written to storage at once, so it outlives this run.
    if (!Cart::presentList().isEmpty()) {
        User::setDisablePresent1(true);
        App::writeToStorage();
    }
    const int paysystem = User::paysystem();
    // With a bank the order is not finished yet: the cart, the points and the check stay until
    // OrderRoad::forgetOrder runs after payment. With any other way of paying they are cleared
    // here and the guest goes back to the first screen.
    if (paysystem == PayTypes::ALFABANK || paysystem == PayTypes::SBERBANK) {
        ApiRequests::getPaymentInfo();
        ApiRequests::sbs_getSavedCards();
    } else {
        Cart::clear();
        User::setOrderLoyaltiesSum(0);
        User::setCheckDetails(std::nullopt);
        mRoad.returnToMain();
        mMessages.orderAlert("ALERT_TITLE_" + event.resultCode, "ALERT_TEXT2_" + event.resultCode,
                             AnswerMessages::BUTTON_OK);
    }
    // Asked for on both roads, whether or not the payment is still open.
    ApiRequests::getProfile();
    ApiRequests::getProfileAddresses();
}

// One answer serves several purposes, told apart by the active screen. On ORDER_PERSONAL and CHECK
// the fresh grid checks the chosen slot again before the next step: a free slot leads to the check
// from the first and to the order from the second. On ORDER_SELF_TIME storing the days is all that
// happens, and from any other screen the slot screen is opened.
void OrderAnswers::timeGrid(const ApiEvent& event)
{
    OrderTimeGrid::setDays(dataOf(event).value("items").toArray());
    const QString active = mScreens.activeScreenId();
    if (active == Screens::ORDER_PERSONAL || active == Screens::CHECK) {
        // Without a chosen slot there is nothing to check, so neither a check nor an order is
        // asked for.
        if (User::orderTimeFrom().isEmpty())
            return;
        // A day that the fresh grid no longer lists takes the slot with it.
        const bool free =
            PickupSlots::isSpanFree(OrderTimeGrid::days(), {User::orderTimeFrom(), User::orderTimeTo()},
                                    OrderTimeGrid::cookingUnits());
        if (!free)
            slotTaken();
        else if (active == Screens::ORDER_PERSONAL)
            ApiRequests::createCheck(true);
        else
            ApiRequests::createOrder();
    } else if (active != Screens::ORDER_SELF_TIME) {
        mScreens.push(Screens::ORDER_SELF_TIME, ScreenStack::transitionLeftFunction(), {},
                      ScreenRecord::none());
    }
}

// Tells the guest that the slot has gone, then pops screens without animation until the slot
// screen is on top. The stack count ends the loop at the root screen, so it stops even if the slot
// screen is not found. From CHECK above ORDER_PERSONAL above ORDER_SELF_TIME it pops twice.
void OrderAnswers::slotTaken()
{
    mMessages.alerts().openDismissable(QStringLiteral("alert_title_create_order"),
                                       QStringLiteral("alert_text_error_order_time_is_not_enabled_already"));
    // Back to the slot screen, which is always in the stack on this road.
    while (mScreens.activeScreenId() != Screens::ORDER_SELF_TIME && mScreens.navigator()->stackCount() > 1)
        mScreens.pop(ScreenTransition::none(), ScreenRecord::none());
}

void OrderAnswers::installPayment(AnswerDispatcher& answers)
{
    answers.on(bankCodes({"100"}), [this](const ApiEvent& event) { paymentInfo(event); });
    // A confirmation that failed or got an answer of no payment state.
    for (const QString& bank : {ApiService::ALFABANK, ApiService::SBERBANK})
        answers.onUnhandled(bank, ApiMethod::GET_PAYMENT_INFO, [this](const ApiEvent& event) {
            // Only the awaited confirmation raises the alert; any other payment state request that
            // ends here passes silently. Taking the uid also clears it, so one confirmation cannot
            // raise the alert twice.
            if (mRoad.takeConfirmation(event.uid))
                mMessages.repeatPayAlert();
        });
    answers.on(bankCodes({"101", "102", "103", "312", "601", "602", "603"}), [this](const ApiEvent& event) {
        mMessages.pictureAlert(Assets::alertErrorTexture, "ALERT_TEXT_" + event.resultCode,
                               {CANCEL_ORDER, REPEAT_PAY, PAY_BY_MONEY});
    });
    answers.on(bankCodes({"600"}), [this](const ApiEvent& event) { paymentPage(event); });
    answers.on({"ps_alfabank_700"}, [](const ApiEvent& event) {
        const QJsonArray bindings = dataOf(event).value("bindings").toArray();
        // An empty list leaves the cards already held as they are.
        if (!bindings.isEmpty())
            PayCards::setItems(bindings);
    });
    answers.on({"ps_sberbank_800"}, [](const ApiEvent& event) {
        const QJsonArray items = dataOf(event).value("items").toArray();
        // The method of the request is checked too, so this code brings cards only as the answer
        // to get_saved_cards. An empty list changes nothing here either.
        if (event.request && event.request->method == ApiMethod::get_saved_cards && !items.isEmpty())
            PayCards::setItems(items);
    });
    answers.on({"ps_300"}, [this](const ApiEvent& event) {
        // The order is forgotten last, because the alert may still read the current order.
        mRoad.returnToMain();
        ApiRequests::getProfile();
        mMessages.orderAlert("ALERT_TITLE_" + event.resultCode, "ALERT_TEXT2_" + event.resultCode,
                             AnswerMessages::BUTTON_OK);
        OrderRoad::forgetOrder();
    });
    answers.on({"ps_301", "ps_311", "ps_312", "ps_321", "ps_322"}, [this](const ApiEvent& event) {
        // The request goes along with the alert, so the repeat button has the call it refers to.
        mMessages.pictureAlert(Assets::alertErrorTexture, "ALERT_TEXT_" + event.resultCode,
                               {CANCEL_ORDER, {QStringLiteral("ALERT_BUTTON_REPEAT"), Operations::REPEAT}},
                               event.request);
    });
}

// Reads the bank's payment state in a fixed order: an awaited confirmation first, then "can_pay",
// then "status". For ps_sberbank_100 with status 2 the text key is
// ALERT_TEXT_ps_sberbank_100_status_2, with buttons to cancel or pay by cash. A missing or unknown
// status uses the ending "error" and offers only to close.
void OrderAnswers::paymentInfo(const ApiEvent& event)
{
    const QJsonObject data = dataOf(event);
    // This must come before the "can_pay" test. Otherwise an order still unpaid after the bank's
    // page would go straight to a new payment form instead of the repeat alert.
    if (mRoad.takeConfirmation(event.uid)) {
        paymentConfirmation(data);
        return;
    }
    if (Loose::isTruthy(data.value("can_pay"))) {
        ApiRequests::getPaymentForm();
        return;
    }
    const std::optional<int> status = statusOf(data.value("status"));
    const QString key = "ALERT_TEXT_" + event.resultCode + "_status_";
    // An empty optional equals no number, so an unreadable status falls through to the error alert
    // and is not taken for paid.
    if (status == 0) {
        mRoad.paid([this, key] { mMessages.pictureAlert(Assets::alertSuccessTexture, key + "0", {CLOSE}); });
    } else if (status == 1 || status == 2) {
        mMessages.pictureAlert(Assets::alertErrorTexture, key + QString::number(*status),
                               {CANCEL_ORDER, PAY_BY_MONEY});
    } else {
        mMessages.pictureAlert(Assets::alertErrorTexture, key + "error", {CLOSE});
    }
}

void OrderAnswers::paymentConfirmation(const QJsonObject& data)
{
    // Both conditions must hold for the order to count as paid. {"status": "0"} ends the road,
    // while {"status": 0, "can_pay": true} and an answer without a status lead to the repeat
    // alert.
    if (Loose::isTruthy(data.value("can_pay")) || statusOf(data.value("status")) != 0) {
        mMessages.repeatPayAlert();
        return;
    }
    mRoad.paid([this] {
        mMessages.orderAlert("ALERT_TITLE_ORDER_PAY_SUCCESS", "ALERT_TEXT_ORDER_PAY_SUCCESS",
                             AnswerMessages::BUTTON_DESTROY);
    });
}

void OrderAnswers::paymentPage(const ApiEvent& event)
{
    const QJsonObject data = dataOf(event);
    const QVariantMap page{{"screenType", Screens::SCREEN_TYPE_PAY},
                           {"title", QStringLiteral("SCREEN_BROWSER_TITLE_ORDERING")},
                           {"url", data.value("formUrl").toString()},
                           {"success", data.value("successUrl").toString()},
                           {"fail", data.value("failUrl").toString()}};
    // A browser already on top takes the new page in place, even during a transition, so no second
    // browser is stacked on it.
    if (mScreens.activeScreenId() == Screens::BROWSER) {
        if (BaseScreen* browser = mScreens.activeBaseScreen())
            browser->setData(page);
        return;
    }
    if (mScreens.isTransitionActive())
        return;
    // The screen gets the bank's addresses as its data, while the params of the record hold just
    // the pay action.
    mScreens.pushWithData(Screens::BROWSER, ScreenStack::transitionLeftFunction(), mScreens.keptState(), page,
                          {true, {{"action", Screens::SCREEN_TYPE_PAY}}});
}

void OrderAnswers::orderDetails(const ApiEvent& event)
{
    // An answer that comes while screens are changing opens nothing; the guest has to ask for the
    // details again.
    if (mScreens.isTransitionActive())
        return;
    const QJsonArray items = dataOf(event).value("items").toArray();
    // Nothing to show: told as the server's "not found".
    if (items.isEmpty() || !items.first().isObject()) {
        AnswerMessages::codeToast(QStringLiteral("ors_801"));
        return;
    }
    // Only the first item is shown. The screen gets the whole order, while the record keeps no
    // more than its id.
    const QJsonObject order = items.first().toObject();
    mScreens.pushWithData(Screens::ORDER_DETAILS, ScreenStack::transitionLeftFunction(), mScreens.keptState(),
                          order.toVariantMap(), {true, {{"item", QJsonObject{{"id", order.value("id")}}}}});
}

void OrderAnswers::closeReviews(const ApiEvent& event)
{
    // Without a pop-up layer there is nothing to close, and without the request the order is not
    // known.
    const platform::PopUpManager* layer = platform::PopUpManager::current();
    if (!layer || !event.request)
        return;
    // The id comes from the request and is compared as text, the form in which the pop-ups give
    // theirs.
    const QString order = Loose::toText(event.request->data.value("order"));
    for (OrderReviewPopup* review : layer->popUpsOf<OrderReviewPopup>())
        if (review->orderId() == order)
            review->hide();
}

// Builds one entry for each reason, made of its description and the translated names of the
// products it concerns. With the description "Sold out" and items 12 and 99, where 12 is named
// "Soup" and 99 has no name, the text is "Sold out Soup".
void OrderAnswers::showOrderErrorsFor(const QJsonObject& data)
{
    const QJsonArray errors = data.value("errors").toArray();
    if (errors.isEmpty())
        return;
    QJsonArray entries;
    for (const QJsonValue error : errors) {
        QStringList names;
        for (const QJsonValue id : error["items"].toArray()) {
            const QString name = Place::getProductById(Loose::toText(id)).name;
            // An id whose product has no name is left out, so no empty entry gets between the
            // commas.
            if (!name.isEmpty())
                names.append(common::LocaleManager::getTranslate(name));
        }
        entries.append(QJsonObject{{"title", ""},
                                   {"text", error["description"].toString() + " " + names.join(", ")},
                                   {"id", Loose::toText(error["id"])}});
    }
    auto* popup =
        new InfoPopup(common::LocaleManager::getTranslate("popup_info_title_order_create_error"), entries);
    mMessages.alerts().listen(popup);
}

} // namespace app
