#pragma once

#include <QString>

namespace app {

// Method names of the server, compared exactly.
class ApiMethod
{
public:
    inline static const QString ADD_DATA = QStringLiteral("AddData");
    inline static const QString ADD_SOCIALS_ACTIVITY = QStringLiteral("AddSocialsActivity");
    inline static const QString AUTOCOMPLETE = QStringLiteral("Autocomplete");
    inline static const QString CHANGE_PAY_SYSTEM = QStringLiteral("ChangePaySystem");
    inline static const QString CREATE_CHECK = QStringLiteral("CreateCheck");
    inline static const QString CREATE_ORDER = QStringLiteral("CreateOrder");
    inline static const QString CREATE_TOKEN_BY_SESSION = QStringLiteral("CreateTokenBySession");
    inline static const QString CREATE_TRANSACTION_FOR_PROMOCODE =
        QStringLiteral("CreateTransactionForPromocode");
    inline static const QString DISCARD_ORDER = QStringLiteral("DiscardOrder");
    inline static const QString DELETE_TOKEN = QStringLiteral("DeleteToken");
    inline static const QString GEOCODE = QStringLiteral("Geocode");
    inline static const QString GET_ADDRESSES = QStringLiteral("GetAddresses");
    inline static const QString GET_BINDINGS = QStringLiteral("GetBindings");
    inline static const QString GET_DETAILS = QStringLiteral("GetDetails");
    inline static const QString GET_FAVORITES = QStringLiteral("GetFavorites");
    inline static const QString GET_INFO = QStringLiteral("GetInfo");
    inline static const QString GET_LOYALTY_DETAILS = QStringLiteral("GetLoyaltyDetails");
    inline static const QString GET_NOTIFICATIONS = QStringLiteral("GetNotifications");
    inline static const QString GET_OBJECTS = QStringLiteral("GetObjects");
    inline static const QString GET_ORDERS = QStringLiteral("GetOrders");
    inline static const QString GET_ORDERS_BY_ID = QStringLiteral("GetOrdersById");
    inline static const QString GET_ORDER_TIME_GRID = QStringLiteral("GetOrderTimeGrid");
    inline static const QString GET_PAYMENT_FORM = QStringLiteral("GetPaymentForm");
    inline static const QString GET_PAYMENT_INFO = QStringLiteral("GetPaymentInfo");
    inline static const QString GET_PROFILE = QStringLiteral("GetProfile");
    inline static const QString GET_TRANSACTIONS = QStringLiteral("GetTransactions");
    inline static const QString GET_UPDATES = QStringLiteral("GetUpdates");
    inline static const QString HIDE_ORDER = QStringLiteral("HideOrder");
    inline static const QString LOGIN = QStringLiteral("Login");
    inline static const QString REFRESH_TOKEN = QStringLiteral("RefreshToken");
    inline static const QString REGISTER = QStringLiteral("Register");
    inline static const QString REMOVE_CLIENT_ADDRESS = QStringLiteral("RemoveClientAddress");
    inline static const QString SAVE_PROFILE = QStringLiteral("SaveProfile");
    inline static const QString SAVE_USER_TOKEN = QStringLiteral("saveUserToken");
    inline static const QString SAVE_USER_TOKEN_ERROR = QStringLiteral("SaveUserTokenError");
    inline static const QString SEND_CODE_TO_PHONE = QStringLiteral("SendCodeToPhone");
    inline static const QString SEND_MESSAGE = QStringLiteral("SendMessage");
    inline static const QString SEND_ORDER_REVIEW = QStringLiteral("SendOrderReview");
    inline static const QString SET_ACCOUNT_CHOICE = QStringLiteral("SetAccountChoice");
    inline static const QString SET_INFO = QStringLiteral("SetInfo");
    inline static const QString UPDATE_FAVORITE_ITEM = QStringLiteral("UpdateFavoriteItem");
    inline static const QString get_saved_cards = QStringLiteral("GetSavedCards");
    inline static const QString registration_order = QStringLiteral("RegistrationOrder");
};

} // namespace app
