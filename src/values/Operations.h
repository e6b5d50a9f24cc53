/*
 * Holds the operations as shared text constants, which travel as the "operation" value of an
 * event's data beside the "screen" that names the sender. They are told apart by their text alone,
 * and QString compares by case, so the mix of upper-case, lower-case and camel-case spellings is
 * part of the values. The demo tour writes "CART" out by hand, so a change of that text has to be
 * made there too.
 */
#pragma once

#include <QString>

namespace app {

// What a user action or a part of the app asks for: the "operation" of an operation
// event. The texts also reach the server in usage analytics, so they are fixed.
class Operations
{
public:
    inline static const QString ADDRESS = QStringLiteral("ADDRESS");
    // Also the beginning of "addLoyaltyStepsPresent", so operations have to be compared whole, not
    // by prefix.
    inline static const QString ADD = QStringLiteral("add");
    inline static const QString ADD_LOYALTY_STEPS_PRESENT = QStringLiteral("addLoyaltyStepsPresent");
    inline static const QString APP = QStringLiteral("APP");
    inline static const QString APPLY = QStringLiteral("APPLY");
    inline static const QString BACK = QStringLiteral("BACK");
    // ContentTypes::BIRTHDAY, the kind of a home-page block, is "birthday" and does not compare
    // equal to this. NEWS, SHARE, PRESENTS and FIRST_PRESENT differ from their block kinds in
    // spelling too.
    inline static const QString BIRTHDAY = QStringLiteral("BIRTHDAY");
    inline static const QString BONUS = QStringLiteral("BONUS");
    inline static const QString CALL = QStringLiteral("CALL");
    inline static const QString CANCEL_ORDER = QStringLiteral("CANCEL_ORDER");
    // One letter away from CART in code, but a separate operation: "card" against "CART".
    inline static const QString CARD = QStringLiteral("card");
    // The request, not the destination: the demo tour sends this text and then waits for
    // Screens::CART, "cartScreen".
    inline static const QString CART = QStringLiteral("CART");
    inline static const QString CITY = QStringLiteral("CITY");
    inline static const QString CLEAR = QStringLiteral("CLEAR");
    inline static const QString CONFIDENCE = QStringLiteral("CONFIDENCE");
    inline static const QString DELIVERY = QStringLiteral("DELIVERY");
    inline static const QString DESTROY = QStringLiteral("DESTROY");
    // A screen's own notification pop-up has closed: the shell shows the next one.
    inline static const QString SHOW_NOTIFICATION = QStringLiteral("showNotification");
    inline static const QString EMAIL = QStringLiteral("EMAIL");
    inline static const QString FAVORITES = QStringLiteral("FAVORITES");
    inline static const QString FEEDBACK = QStringLiteral("feedback");
    inline static const QString FIRST_PRESENT = QStringLiteral("FIRST_PRESENT");
    inline static const QString FRANCHISE = QStringLiteral("FRANCHISE");
    inline static const QString GET_TRANSACTIONS = QStringLiteral("GET_TRANSACTIONS");
    inline static const QString GRANT = QStringLiteral("GRANT");
    inline static const QString HOME = QStringLiteral("HOME");
    inline static const QString INVITE = QStringLiteral("INVITE");
    inline static const QString JOIN_GROUP = QStringLiteral("JOIN_GROUP");
    inline static const QString LOCALE = QStringLiteral("locale");
    inline static const QString LOGIN = QStringLiteral("LOGIN");
    inline static const QString LOGOUT = QStringLiteral("LOGOUT");
    // The same text as ContentTypes::MENU, so "menu" by itself does not tell an operation from a
    // block kind; the field that holds it does.
    inline static const QString MENU = QStringLiteral("menu");
    inline static const QString NEWS = QStringLiteral("NEWS");
    inline static const QString OPEN = QStringLiteral("open");
    inline static const QString OPEN_CONFIDENCE_POLICY = QStringLiteral("openConfidencePolicy");
    inline static const QString ORDER_AFTER_LOGIN = QStringLiteral("ORDER_AFTER_LOGIN");
    inline static const QString ORDERS = QStringLiteral("ORDERS");
    inline static const QString PAY = QStringLiteral("PAY");
    inline static const QString PAY_BY_MONEY = QStringLiteral("PAY_BY_MONEY");
    inline static const QString POINT = QStringLiteral("POINT");
    // Singular and plural are two operations, here as in Screens::PRESENT and Screens::PRESENTS.
    inline static const QString PRESENT = QStringLiteral("PRESENT");
    inline static const QString PRESENTS = QStringLiteral("PRESENTS");
    inline static const QString PROFILE = QStringLiteral("PROFILE");
    inline static const QString PROMO = QStringLiteral("PROMO");
    inline static const QString QR_SCAN = QStringLiteral("QR_SCAN");
    inline static const QString RATING = QStringLiteral("RATING");
    inline static const QString RATING_NEGATIVE = QStringLiteral("RATING_NEGATIVE");
    inline static const QString RATING_POSITIVE = QStringLiteral("RATING_POSITIVE");
    inline static const QString REMOVE = QStringLiteral("REMOVE");
    // A prefix test for this text would also take in REPEAT_ORDER_FROM_HISTORY and REPEAT_PAY.
    inline static const QString REPEAT = QStringLiteral("REPEAT");
    inline static const QString REPEAT_ORDER_FROM_HISTORY = QStringLiteral("REPEAT_ORDER_FROM_HISTORY");
    inline static const QString REPEAT_PAY = QStringLiteral("REPEAT_PAY");
    inline static const QString RETURN = QStringLiteral("RETURN");
    inline static const QString SET = QStringLiteral("set");
    inline static const QString SHARE = QStringLiteral("SHARE");
    inline static const QString SITE = QStringLiteral("SITE");
    // The SOCIALS_ prefix is only in the constants' names, not in the texts. The Socials keys for
    // the same networks are lower case, "fb" against "FB", so a key cannot stand in for an
    // operation without being mapped.
    inline static const QString SOCIALS_FB = QStringLiteral("FB");
    inline static const QString SOCIALS_INSTAGRAM = QStringLiteral("INSTAGRAM");
    // Reads like a confirmation in a log or an event, but it names a network, as Socials::OK does.
    inline static const QString SOCIALS_OK = QStringLiteral("OK");
    inline static const QString SOCIALS_VK = QStringLiteral("VK");
    inline static const QString STREET = QStringLiteral("STREET");
    inline static const QString UPDATE = QStringLiteral("UPDATE");
};

} // namespace app
