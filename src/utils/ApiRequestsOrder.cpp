// The order, payment, saved-card and loyalty calls of ApiRequests.

#include "utils/ApiRequests.h"

#include "common/utils/Loose.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/OrderRequestData.h"
#include "utils/RequestBlocks.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Constants.h"
#include "values/PayTypes.h"

#include <QJsonArray>

namespace app {

using common::Loose;

namespace {

// The bank whose payment page the chosen pay system uses.
QString bankService()
{
    return User::paysystem() == PayTypes::SBERBANK ? ApiService::SBERBANK : ApiService::ALFABANK;
}

QJsonValue currentOrderId()
{
    return User::currentOrder() ? User::currentOrder()->value(QStringLiteral("id")) : QJsonValue();
}

QJsonObject paymentData()
{
    return RequestBlocks::withHolder(
        {{"orderId", currentOrderId()}, {"accountId", RequestBlocks::accountId()}});
}

} // namespace

void ApiRequests::createCheck(bool busy)
{
    if (const std::optional<QJsonObject> data = OrderRequestData::build(OrderRequestData::Purpose::Check))
        post(ApiController::ORDER, ApiMethod::CREATE_CHECK, *data, User::isAuthed(), busy);
}

void ApiRequests::createOrder()
{
    if (const std::optional<QJsonObject> data = OrderRequestData::build(OrderRequestData::Purpose::Order))
        post(ApiController::ORDER, ApiMethod::CREATE_ORDER, *data, User::isAuthed(), ON_LOADER);
}

void ApiRequests::getOrderTimeGrid()
{
    const QJsonObject point{{"id", User::orderPoint().value("id")}};
    post(ApiController::ORDER, ApiMethod::GET_ORDER_TIME_GRID,
         RequestBlocks::withHolderAndOwner({{"point", point}}), User::isAuthed(), ON_LOADER);
}

void ApiRequests::geocode()
{
    const QJsonObject data{{"address", User::orderAddressName()},
                           {"city", QJsonObject{{"id", Loose::fromText(User::city().id)}}}};
    post(ApiService::POLYGON, ApiMethod::GEOCODE, RequestBlocks::withHolderAndOwner(data), User::isAuthed(),
         ON_LOADER);
}

void ApiRequests::cancelOrder()
{
    if (!User::currentOrder())
        return;
    post(ApiService::ORDER, ApiMethod::DISCARD_ORDER,
         RequestBlocks::withHolderAndOwner({{"order", *User::currentOrder()}}), User::isAuthed(), OFF_LOADER);
}

void ApiRequests::getOrdersById(const QString& id)
{
    post(ApiService::ORDER, ApiMethod::GET_ORDERS_BY_ID,
         RequestBlocks::withHolderAndOwner({{"orders", QJsonArray{Loose::fromText(id)}}}), SIGNED, ON_LOADER);
}

void ApiRequests::hideOrder(const QString& id)
{
    post(ApiController::ORDER, ApiMethod::HIDE_ORDER,
         RequestBlocks::withHolderAndOwner({{"orderId", Loose::fromText(id)}}), SIGNED, ON_LOADER);
}

void ApiRequests::sendOrderReview(const std::optional<QJsonObject>& review)
{
    post(ApiService::ORDER, ApiMethod::SEND_ORDER_REVIEW,
         review ? RequestBlocks::withHolder(*review) : QJsonObject(), User::isAuthed(), ON_LOADER);
}

common::RequestPtr ApiRequests::getPaymentInfo()
{
    if (!User::hasCurrentOrderId())
        return nullptr;
    return post(bankService(), ApiMethod::GET_PAYMENT_INFO, paymentData(), User::isAuthed(), ON_LOADER);
}

void ApiRequests::getPaymentForm()
{
    if (User::hasCurrentOrderId())
        post(bankService(), ApiMethod::GET_PAYMENT_FORM, paymentData(), User::isAuthed(), ON_LOADER);
}

void ApiRequests::changePaySystem(qint32 paySystem)
{
    if (!User::hasCurrentOrderId())
        return;
    QJsonObject data = paymentData();
    data.insert("paySystemId", paySystem);
    data.insert("phone", RequestBlocks::phone(User::orderPersonal().phone));
    post(ApiService::PAYMENT, ApiMethod::CHANGE_PAY_SYSTEM, data, User::isAuthed(), ON_LOADER);
}

void ApiRequests::getBindings(bool busy)
{
    post(ApiService::ALFABANK, ApiMethod::GET_BINDINGS, {{"accountId", RequestBlocks::accountId()}},
         User::isAuthed(), busy);
}

common::RequestPtr ApiRequests::sbs_getSavedCards()
{
    if (Place::ownerInfo().id.isEmpty())
        return nullptr;
    return post(ApiService::SBERBANK, ApiMethod::get_saved_cards, RequestBlocks::withHolderAndOwner({}),
                User::isAuthed(), OFF_LOADER);
}

common::RequestPtr ApiRequests::sbs_registerOrder(const QString& order, const QString& cardId)
{
    const QJsonObject data{{"orderId", Loose::fromText(order)},
                           {"accountId", RequestBlocks::accountId()},
                           {"bindingId", Loose::fromText(cardId)}};
    return post(ApiService::SBERBANK, ApiMethod::registration_order, RequestBlocks::withHolderAndOwner(data),
                User::isAuthed(), OFF_LOADER);
}

void ApiRequests::getTransactions()
{
    if (!User::isAuthed())
        return;
    post(ApiController::LOYALTY, ApiMethod::GET_TRANSACTIONS, RequestBlocks::withHolderAndOwner({}), SIGNED,
         OFF_LOADER);
}

void ApiRequests::createTransactionForPromocode(const QString& promo, const QString& qr)
{
    QJsonObject data = RequestBlocks::withHolder({{"owner", RequestBlocks::accountId()}});
    if (!promo.isEmpty())
        data.insert("promocode", promo);
    else
        data.insert("qrcode", Loose::fromText(qr));
    post(ApiController::LOYALTY, ApiMethod::CREATE_TRANSACTION_FOR_PROMOCODE, data, SIGNED, ON_LOADER);
}

void ApiRequests::getPlatius()
{
    if (!User::isAuthed())
        return;
    const QJsonObject data{{"accountId", Constants::holder()},
                           {"clientPhone", RequestBlocks::phone(User::login().login)}};
    post(QStringLiteral("PlatiusService"), QStringLiteral("GetCustomerDataByPhone"), data, SIGNED,
         OFF_LOADER);
}

} // namespace app
