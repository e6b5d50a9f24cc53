/*
 * Registers, per result code, what happens when an answer about the guest arrives: the handler
 * stores the data in User, shows a toast or alert and sends the requests that follow. Some answers
 * do not name the thing they changed, so their handlers read it from the request that was sent.
 * Data is stored before a screen is refreshed or a notification shown, so that these work from the
 * new values. The handlers capture this object, which must therefore live as long as the
 * dispatcher may call them.
 */
#include "app/answers/AccountAnswers.h"

#include "app/answers/AnswerDispatcher.h"
#include "app/answers/AnswerMessages.h"
#include "app/answers/NotificationQueue.h"
#include "app/answers/SessionAnswers.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/controls/popups/BasePopup.h"
#include "common/utils/Loose.h"
#include "data/App.h"
#include "data/FeedbackReceipts.h"
#include "data/User.h"
#include "platform/toolkit/PopUpManager.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::ApiEvent;
using common::Loose;

namespace {

// Data that is not an object gives an empty one, so the lists read from it come out empty and
// single fields undefined.
QJsonObject dataOf(const ApiEvent& event)
{
    return event.data.toObject();
}

// A field of what the request sent.
QJsonValue sent(const ApiEvent& event, const QString& key)
{
    // An outcome without a request gives a null value, so callers need no check of their own.
    return event.request ? event.request->data.value(key) : QJsonValue();
}

QStringList textsOf(const QJsonArray& values)
{
    QStringList texts;
    for (const QJsonValue value : values)
        texts.append(Loose::toText(value));
    return texts;
}

} // namespace

AccountAnswers::AccountAnswers(ScreenStack& screens, AnswerMessages& messages,
                               NotificationQueue& notifications)
    : mScreens(screens), mMessages(messages), mNotifications(notifications)
{
}

void AccountAnswers::install(AnswerDispatcher& answers)
{
    installSignIn(answers);
    installProfile(answers);
    installLists(answers);
    installLoyalty(answers);
    installNotifications(answers);
    // Two features share this code. The receipt for the request's uid tells them apart: with one,
    // the answer belongs to the feedback form; without one, to a call-back asked for from a
    // product.
    answers.on({"fb_100"}, [this](const ApiEvent& event) {
        if (FeedbackReceipts::take(event.uid))
            mMessages.alerts().openDismissable("alert_title_feedback", "alert_text_feedback");
        else
            callbackSent();
    });
    // Faults and unreadable answers have had their toast; a refusal gets it here.
    answers.onUnhandled(ApiController::FEEDBACK, ApiMethod::SEND_MESSAGE, [](const ApiEvent& event) {
        // take() stands first so that it runs for faults and unreadable answers too; behind the
        // type test it would be skipped for them.
        if (FeedbackReceipts::take(event.uid) && event.type == ApiEvent::SUCCESS)
            AnswerMessages::toast(QStringLiteral("TOAST_FAULT_ERROR"));
    });
}

void AccountAnswers::installSignIn(AnswerDispatcher& answers)
{
    // The guest is not signed in yet at this point: the auth model holds just the session, and the
    // tokens come with cas300 in signedIn().
    answers.on({"cas200"}, [](const ApiEvent& event) {
        User::setIsAuthed(false);
        User::setAuth(common::AuthModel(QJsonObject{{"session", dataOf(event).value("session")}}));
        AnswerMessages::codeToast(event.resultCode);
    });
    answers.on({"cas201", "cas202", "cas203"}, [this](const ApiEvent& event) {
        User::setIsAuthed(false);
        mMessages.codeAlert(event.resultCode, AnswerMessages::BUTTON_DESTROY);
    });
    answers.on({"cas300"}, [this](const ApiEvent& event) { signedIn(event); });
    answers.on({"cas301", "cas302", "cas303"}, [](const ApiEvent& event) {
        User::setIsAuthed(false);
        AnswerMessages::codeToast(event.resultCode);
    });
    answers.on({"cas500", "cas501"},
               [](const ApiEvent& event) { AnswerMessages::codeToast(event.resultCode); });
}

// The tokens are kept first, because the requests below are made for the guest who has just signed
// in. The login screen is closed before the check screen is looked for, so the second test sees
// whatever screen is active after that pop.
void AccountAnswers::signedIn(const ApiEvent& event)
{
    SessionAnswers::keepTokens(dataOf(event));
    if (mScreens.activeScreenId() == Screens::LOGIN)
        mScreens.pop(ScreenStack::transitionRightFunction());
    AnswerMessages::codeToast(event.resultCode);
    ApiRequests::getProfile(true);
    ApiRequests::getPlatius();

    // The mark is read and removed before the branch, so it is used up even when the check screen
    // decides, and cannot start an order at a later sign-in.
    const bool orderAfterLogin = User::getSettingByKey(Operations::ORDER_AFTER_LOGIN).toBool();
    User::removeSettingByKey(Operations::ORDER_AFTER_LOGIN);
    // The check screen takes precedence over the mark. With both present, one check is created,
    // not two.
    if (mScreens.activeScreenId() == Screens::CHECK) {
        mScreens.pop(ScreenStack::transitionRightFunction());
        ApiRequests::createCheck(true);
    } else if (orderAfterLogin) {
        ApiRequests::createCheck(true);
    }
}

void AccountAnswers::installProfile(AnswerDispatcher& answers)
{
    // A loaded profile is written to storage, then the cards and transactions that go with it are
    // requested. prc300 below stores a profile the same way but shows a toast and requests nothing
    // more.
    answers.on({"prc200"}, [this](const ApiEvent& event) {
        User::setClient(ClientModel(dataOf(event).value("item")));
        App::writeToStorage();
        mScreens.refreshActiveScreen();
        ApiRequests::getBindings(false);
        ApiRequests::sbs_getSavedCards();
        ApiRequests::getTransactions();
    });
    answers.on({"prc201"}, [this](const ApiEvent& event) {
        // Called without a model, this puts the default client in place of the old one, and the
        // refresh then draws the screen without the former profile.
        User::setClient();
        AnswerMessages::codeToast(event.resultCode);
        mScreens.refreshActiveScreen();
    });
    answers.on({"prc300"}, [this](const ApiEvent& event) {
        User::setClient(ClientModel(dataOf(event).value("item")));
        App::writeToStorage();
        AnswerMessages::codeToast(event.resultCode);
        mScreens.refreshActiveScreen();
    });
    answers.on({"prc301"}, [](const ApiEvent& event) { AnswerMessages::codeToast(event.resultCode); });
}

void AccountAnswers::installLists(AnswerDispatcher& answers)
{
    answers.on({"clc_200"}, [](const ApiEvent& event) {
        // The entries of "update" go after those of "items", and the joined list replaces the old
        // history: 3 items and 2 updates give 5 orders. Either list may be absent and then adds
        // nothing. Ids are not compared.
        QJsonArray orders = dataOf(event).value("items").toArray();
        for (const QJsonValue order : dataOf(event).value("update").toArray())
            orders.append(order);
        User::setOrdersHistory(orders);
    });
    answers.on({"cus600"}, [](const ApiEvent& event) {
        // The product and the new state come from the request, since the answer is not asked for
        // them. Without a product id nothing changes.
        const QString product = Loose::toText(sent(event, "item"));
        if (product.isEmpty())
            return;
        if (Loose::isTruthy(sent(event, "enabled")))
            User::addFavorite(product);
        else
            User::removeFavorite(product);
    });
    answers.on({"cus700"}, [](const ApiEvent& event) {
        User::setFavoriteProducts(textsOf(dataOf(event).value("items").toArray()));
        User::setIsCheckedProfileFavorites(true);
    });
    // A refusal also marks the favourites as checked, as cus801 does for the addresses; the stored
    // list stays as it was.
    answers.on({"cus701"}, [](const ApiEvent& event) {
        AnswerMessages::codeToast(event.resultCode);
        User::setIsCheckedProfileFavorites(true);
    });
    answers.on({"cus800"}, [](const ApiEvent& event) {
        User::setAddressHistory(dataOf(event).value("items").toArray());
        User::setIsCheckedProfileAddresses(true);
    });
    answers.on({"cus801"}, [](const ApiEvent& event) {
        AnswerMessages::codeToast(event.resultCode);
        User::setIsCheckedProfileAddresses(true);
    });
    answers.on({"cus_1300"}, [](const ApiEvent& event) {
        // The address is removed locally only now that the server has confirmed it, by the id the
        // request carried.
        User::removeAddressById(Loose::toText(sent(event, "address")));
        AnswerMessages::codeToast(event.resultCode);
    });
    answers.on({"clc_201", "cus601", "cus_1301"},
               [](const ApiEvent& event) { AnswerMessages::codeToast(event.resultCode); });
    answers.on({"cus_1400", "cus_1401", "cus_1402", "cus_1403", "cus_1404"},
               [this](const ApiEvent& event) { mMessages.codeAlert(event.resultCode); });
}

void AccountAnswers::installLoyalty(AnswerDispatcher& answers)
{
    // Registered as a CodeHandler because it changes the event. Entries are dropped from the end,
    // so of 45 the first 30 stay. The shortened list is written back into the event, and the
    // screens that get the event next show the same entries that User holds.
    answers.on({"loc_200"}, AnswerDispatcher::CodeHandler([](ApiEvent& event) {
                   QJsonObject data = dataOf(event);
                   QJsonArray items = data.value("items").toArray();
                   while (items.size() > MAX_LOYALTY_HISTORY)
                       items.removeLast();
                   data.insert("items", items);
                   event.data = data;
                   User::setLoyaltyHistory(items);
                   User::client().loyalties = Loose::toReal(data.value("balance"));
                   return AnswerDispatcher::RecordFate::Remove;
               }));
    answers.on({"loc_1000", "loc_1001", "loc_1002", "loc_1003", "loc_1004", "loc_1005", "loc_1006"},
               [this](const ApiEvent& event) { mMessages.codeAlert(event.resultCode); });
    // A balance of 0 is a balance: only a missing one keeps the old value.
    answers.on({"ps900"}, [](const ApiEvent& event) {
        const QJsonValue balance = dataOf(event).value("item").toObject().value("balance");
        if (!balance.isUndefined() && !balance.isNull())
            User::setPlatius(Loose::toReal(balance));
    });
}

void AccountAnswers::installNotifications(AnswerDispatcher& answers)
{
    answers.on({"nfc_600", "nfc_601"}, [this](const ApiEvent& event) {
        User::addNotifications(dataOf(event).value("items").toArray());
        mNotifications.showNotification();
    });
    // Beyond what the 600 codes do, these also request the profile and the transactions again.
    answers.on({"nfc_700", "nfc_701"}, [this](const ApiEvent& event) {
        User::addNotifications(dataOf(event).value("items").toArray());
        mNotifications.showNotification();
        ApiRequests::getProfile();
        ApiRequests::getTransactions();
    });
}

// Looks for the open product popup that the call-back was sent from, closes it and puts the
// success alert in its place. Without a popup layer or such a popup nothing is shown, so a guest
// who has already closed the product gets no message.
void AccountAnswers::callbackSent()
{
    const platform::PopUpManager* layer = platform::PopUpManager::current();
    if (!layer)
        return;
    for (common::BasePopup* popup : layer->popUpsOf<common::BasePopup>()) {
        if (popup->screenId() != Screens::POPUP_COMPLICATED_PRODUCT)
            continue;
        popup->hide();
        mMessages.pictureAlert(Assets::alertSuccessTexture, "ALERT_TEXT_fb_100",
                               {{AnswerMessages::BUTTON_OK, Operations::DESTROY}});
        // The search ends at the first match, so one answer raises at most one alert.
        return;
    }
}

} // namespace app
