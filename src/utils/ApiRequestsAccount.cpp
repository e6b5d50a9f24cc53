// The start-up, account, profile, notification, feedback and social calls of ApiRequests.

#include "utils/ApiRequests.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/RequestManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/RequestBlocks.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Constants.h"

#include <QJsonArray>

namespace app {

using common::Loose;

void ApiRequests::getObjects()
{
    Place::ownersInfo().clear();
    post(ApiController::OWNER, ApiMethod::GET_OBJECTS, RequestBlocks::withHolder({}), UNSIGNED, OFF_LOADER);
}

void ApiRequests::getStartNotifications()
{
    post(ApiService::NOTIFICATION, ApiMethod::GET_NOTIFICATIONS,
         {{"type", 2}, {"account", Constants::holder()}}, UNSIGNED, OFF_LOADER);
}

void ApiRequests::setAccountChoice()
{
    post(ApiController::CLIENT, ApiMethod::SET_ACCOUNT_CHOICE, RequestBlocks::withHolderAndOwner({}),
         User::isAuthed(), OFF_LOADER);
}

void ApiRequests::sendCodeToPhone()
{
    const QJsonObject data{{"account", RequestBlocks::accountId()},
                           {"phone", RequestBlocks::phone(User::login().login)}};
    post(ApiService::CLIENT_AUTH, ApiMethod::SEND_CODE_TO_PHONE, RequestBlocks::withHolder(data), UNSIGNED,
         ON_LOADER);
}

void ApiRequests::createTokenBySession()
{
    const QJsonObject data{{"session", Loose::fromText(User::auth().session)},
                           {"referrer", Loose::fromText(User::installReferrer())}};
    post(ApiService::CLIENT_AUTH, ApiMethod::CREATE_TOKEN_BY_SESSION, data, SIGNED, ON_LOADER);
}

void ApiRequests::refreshToken()
{
    post(ApiService::CLIENT_AUTH, ApiMethod::REFRESH_TOKEN,
         {{"refreshToken", Loose::fromText(User::auth().refreshToken)}}, SIGNED, OFF_LOADER);
}

void ApiRequests::deleteToken()
{
    post(ApiService::CLIENT_AUTH, ApiMethod::DELETE_TOKEN, {}, SIGNED, OFF_LOADER);
}

void ApiRequests::getProfile(bool busy)
{
    if (!User::isAuthed())
        return;
    post(ApiController::PROFILE, ApiMethod::GET_PROFILE, RequestBlocks::withHolderAndOwner({}), SIGNED, busy);
}

void ApiRequests::saveProfile(const ClientModel& item)
{
    post(ApiController::PROFILE, ApiMethod::SAVE_PROFILE,
         RequestBlocks::withHolder({{"item", item.toJson()}}), SIGNED, ON_LOADER);
}

void ApiRequests::getProfileAddresses(bool busy)
{
    // One at a time, also while one waits for a token refresh.
    if (!User::isAuthed() ||
        !common::RequestManager::checkRequest(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES).isNull())
        return;
    post(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES, RequestBlocks::withHolderAndOwner({}), SIGNED,
         busy);
}

void ApiRequests::removeClientAddress(const QString& id)
{
    post(ApiService::CLIENT_USER, ApiMethod::REMOVE_CLIENT_ADDRESS,
         RequestBlocks::withHolderAndOwner({{"address", Loose::fromText(id)}}), SIGNED, ON_LOADER);
}

void ApiRequests::getProfileOrders(bool busy)
{
    if (!User::isAuthed())
        return;
    // Pages backwards from the earliest order and asks for what changed since the latest update.
    const OrderModel& first = User::firstCreatedOrder();
    const OrderModel& last = User::lastUpdatedOrder();
    const QJsonObject data{{"offset", Loose::fromText(first.created)},
                           {"offsetItem", Loose::fromText(first.id)},
                           {"direction", 2},
                           {"amount", Constants::LOADDING_LIST_ITEMS_AMOUNT},
                           {"updateFrom", Loose::fromText(last.updated)},
                           {"updateItem", Loose::fromText(last.id)}};
    post(ApiController::CLIENT, ApiMethod::GET_ORDERS, RequestBlocks::withHolderAndOwner(data), SIGNED, busy);
}

void ApiRequests::getProfileFavorites(bool busy)
{
    if (!User::isAuthed())
        return;
    post(ApiService::CLIENT_USER, ApiMethod::GET_FAVORITES,
         RequestBlocks::withHolderAndOwner({{"syncSystem", Loose::fromText(Place::syncSystem())}}), SIGNED,
         busy);
}

void ApiRequests::updateFavoriteItem(const QString& id, bool enabled)
{
    const QJsonObject data{{"syncSystem", Loose::fromText(Place::syncSystem())},
                           {"item", Loose::fromText(id)},
                           {"enabled", enabled},
                           {"accountId", RequestBlocks::accountId()}};
    post(ApiService::CLIENT_USER, ApiMethod::UPDATE_FAVORITE_ITEM, RequestBlocks::withHolder(data), SIGNED,
         OFF_LOADER);
}

void ApiRequests::registerPushToken(const QString& token, qint32 status)
{
    post(ApiController::NOTIFICATION, ApiMethod::REGISTER,
         RequestBlocks::withHolderAndOwner({{"nToken", Loose::fromText(token)}, {"nStatus", status}}),
         User::isAuthed(), OFF_LOADER);
}

void ApiRequests::getDetails(const QString& id, qint32 documentType)
{
    const QJsonArray notifications{QJsonObject{{"id", Loose::fromText(id)}, {"documentType", documentType}}};
    post(ApiController::NOTIFICATION, ApiMethod::GET_DETAILS,
         RequestBlocks::withHolderAndOwner({{"notifications", notifications}}), User::isAuthed(), OFF_LOADER);
}

void ApiRequests::getLoyaltyDetails(const QString& id)
{
    post(ApiController::NOTIFICATION, ApiMethod::GET_LOYALTY_DETAILS,
         RequestBlocks::withHolderAndOwner({{"notifications", QJsonArray{Loose::fromText(id)}}}),
         User::isAuthed(), OFF_LOADER);
}

void ApiRequests::setInfo(const QJsonValue& item)
{
    post(ApiService::NOTIFICATION, ApiMethod::SET_INFO,
         RequestBlocks::withHolderAndOwner({{"items", QJsonArray{item}}}), UNSIGNED, OFF_LOADER);
}

common::RequestPtr ApiRequests::sendRecall()
{
    const std::optional<QJsonObject>& message = User::feedbackMessage();
    if (!message)
        return {};
    return post(ApiController::FEEDBACK, ApiMethod::SEND_MESSAGE,
                RequestBlocks::withHolderAndOwner({{"message", *message}}), SIGNED, ON_LOADER);
}

void ApiRequests::addSocialsActivity(const std::optional<QJsonObject>& activity)
{
    post(ApiService::CLIENT_USER, ApiMethod::ADD_SOCIALS_ACTIVITY,
         activity ? RequestBlocks::withHolderAndOwner(*activity) : QJsonObject(), SIGNED, ON_LOADER);
}

} // namespace app
