/*
 * Pins the texts of 43 ApiMethod constants to literals, so that a change of spelling or letter
 * case in a constant fails here before it reaches the server.
 */
#include "values/ApiMethod.h"

#include <gtest/gtest.h>

using app::ApiMethod;

TEST(ApiMethod, WireTextsAsTheServerSpellsThem)
{
    // The texts cannot be worked out from the constants' names. SAVE_USER_TOKEN is "saveUserToken"
    // with a small first letter, while SAVE_USER_TOKEN_ERROR starts with a capital. The constants
    // get_saved_cards and registration_order are in small letters, yet their texts start with a
    // capital like the others.
    const std::pair<QString, QString> names[] = {
        {ApiMethod::ADD_DATA, "AddData"},
        {ApiMethod::ADD_SOCIALS_ACTIVITY, "AddSocialsActivity"},
        {ApiMethod::AUTOCOMPLETE, "Autocomplete"},
        {ApiMethod::CHANGE_PAY_SYSTEM, "ChangePaySystem"},
        {ApiMethod::CREATE_CHECK, "CreateCheck"},
        {ApiMethod::CREATE_ORDER, "CreateOrder"},
        {ApiMethod::CREATE_TOKEN_BY_SESSION, "CreateTokenBySession"},
        {ApiMethod::CREATE_TRANSACTION_FOR_PROMOCODE, "CreateTransactionForPromocode"},
        {ApiMethod::DISCARD_ORDER, "DiscardOrder"},
        {ApiMethod::DELETE_TOKEN, "DeleteToken"},
        {ApiMethod::GEOCODE, "Geocode"},
        {ApiMethod::GET_ADDRESSES, "GetAddresses"},
        {ApiMethod::GET_BINDINGS, "GetBindings"},
        {ApiMethod::GET_DETAILS, "GetDetails"},
        {ApiMethod::GET_FAVORITES, "GetFavorites"},
        {ApiMethod::GET_INFO, "GetInfo"},
        {ApiMethod::GET_LOYALTY_DETAILS, "GetLoyaltyDetails"},
        {ApiMethod::GET_NOTIFICATIONS, "GetNotifications"},
        {ApiMethod::GET_OBJECTS, "GetObjects"},
        {ApiMethod::GET_ORDERS, "GetOrders"},
        {ApiMethod::GET_ORDERS_BY_ID, "GetOrdersById"},
        {ApiMethod::GET_ORDER_TIME_GRID, "GetOrderTimeGrid"},
        {ApiMethod::GET_PAYMENT_FORM, "GetPaymentForm"},
        {ApiMethod::GET_PAYMENT_INFO, "GetPaymentInfo"},
        {ApiMethod::GET_PROFILE, "GetProfile"},
        {ApiMethod::GET_TRANSACTIONS, "GetTransactions"},
        {ApiMethod::GET_UPDATES, "GetUpdates"},
        {ApiMethod::HIDE_ORDER, "HideOrder"},
        {ApiMethod::LOGIN, "Login"},
        {ApiMethod::REFRESH_TOKEN, "RefreshToken"},
        {ApiMethod::REGISTER, "Register"},
        {ApiMethod::REMOVE_CLIENT_ADDRESS, "RemoveClientAddress"},
        {ApiMethod::SAVE_PROFILE, "SaveProfile"},
        {ApiMethod::SAVE_USER_TOKEN, "saveUserToken"},
        {ApiMethod::SAVE_USER_TOKEN_ERROR, "SaveUserTokenError"},
        {ApiMethod::SEND_CODE_TO_PHONE, "SendCodeToPhone"},
        {ApiMethod::SEND_MESSAGE, "SendMessage"},
        {ApiMethod::SEND_ORDER_REVIEW, "SendOrderReview"},
        {ApiMethod::SET_ACCOUNT_CHOICE, "SetAccountChoice"},
        {ApiMethod::SET_INFO, "SetInfo"},
        {ApiMethod::UPDATE_FAVORITE_ITEM, "UpdateFavoriteItem"},
        {ApiMethod::get_saved_cards, "GetSavedCards"},
        {ApiMethod::registration_order, "RegistrationOrder"},
    };
    // Guards the table and not the class: the number has to move when a row is added or removed,
    // and a mismatch ends the test before any text is compared. A constant that is new in
    // ApiMethod goes unnoticed until it gets a row.
    ASSERT_EQ(std::size(names), 43u);
    // EXPECT_EQ carries on after a mismatch, so one run reports all the wrong texts.
    for (const auto& [constant, wire] : names)
        EXPECT_EQ(constant, wire);
}
