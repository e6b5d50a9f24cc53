/*
 * Checks the screen ids as plain texts. One test pins six ids whose spelling cannot be worked out
 * from the constant, and the other passes a list of 53 ids through a hash to show that no two are
 * equal.
 */
#include "values/Screens.h"

#include <QHash>

#include <gtest/gtest.h>

using app::Screens;

namespace {

TEST(Screens, IdsThatBreakTheClassNameRuleAreSpelledAsTheServerExpects)
{
    // Letter case and word order both vary: "RateAppPopup" starts with a capital, "sharePopup"
    // does not, and "startNotifications" has no Popup in it at all. The comparison is exact, so a
    // change that only tidies the case of a constant fails here.
    EXPECT_EQ(Screens::POPUP_RATE_APP, "RateAppPopup");
    EXPECT_EQ(Screens::POPUP_SHARE, "sharePopup");
    EXPECT_EQ(Screens::POPUP_START_NOTIFICATIONS, "startNotifications");
    EXPECT_EQ(Screens::DRAWER_SEARCH, "searchDrawer");
    EXPECT_EQ(Screens::CART, "cartScreen");
    EXPECT_EQ(Screens::POPUP_ORDER_REVIEW, "orderReviewPopup");
}

TEST(Screens, EveryIdIsDistinct)
{
    // The list is written by hand and its length is not checked, so a new id is compared with the
    // others only after it is added here. Two equal ids could not be told apart by code that
    // compares them.
    const QStringList ids = {Screens::BROWSER,
                             Screens::FAVORITE,
                             Screens::FEEDBACK,
                             Screens::CART,
                             Screens::CHECK,
                             Screens::DELIVERY,
                             Screens::DELIVERY_POINT,
                             Screens::LANGUAGE,
                             Screens::LOAD,
                             Screens::LOGIN,
                             Screens::MAIN,
                             Screens::MENU,
                             Screens::NEWS,
                             Screens::ORDER_COURIER,
                             Screens::ORDER_DETAILS,
                             Screens::ORDER_PERSONAL,
                             Screens::ORDER_SELF,
                             Screens::ORDER_SELF_TIME,
                             Screens::PLACES,
                             Screens::PRESENT,
                             Screens::PRESENTS,
                             Screens::PRODUCT,
                             Screens::PROFILE,
                             Screens::THEME,
                             Screens::MAIN_HOME,
                             Screens::MAIN_ABOUT,
                             Screens::MAIN_NEWS,
                             Screens::MAIN_LOYALTY,
                             Screens::PROFILE_INFO,
                             Screens::PROFILE_ORDERS,
                             Screens::PROFILE_ADDRESSES,
                             Screens::PROFILE_FAVORITES,
                             Screens::BASE,
                             Screens::DRAWER_SEARCH,
                             Screens::POPUP_ALERT,
                             Screens::POPUP_BIRTHDAY,
                             Screens::POPUP_BONUS,
                             Screens::POPUP_COMPLICATED_PRODUCT,
                             Screens::POPUP_DATE,
                             Screens::POPUP_GALLERY,
                             Screens::POPUP_GEOCODE_MANY_RESULTS,
                             Screens::POPUP_INFO,
                             Screens::POPUP_INPUT,
                             Screens::POPUP_MODIFIERS,
                             Screens::POPUP_MULTIPLE,
                             Screens::POPUP_SHARE,
                             Screens::POPUP_ORDER_REVIEW,
                             Screens::POPUP_START_NOTIFICATIONS,
                             Screens::POPUP_UPDATE_BLOCKER,
                             Screens::POPUP_RATE_APP,
                             Screens::TOAST,
                             Screens::SCREEN_TYPE_PAY,
                             Screens::SCREEN_TYPE_SOCIALS};
    // Maps an id to the position where it was last seen, counting from 0.
    QHash<QString, qsizetype> first;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // The message is built only when the check fails. The id is then already in the hash, so
        // first[...] finds the earlier position and does not insert an empty entry for a new id.
        EXPECT_FALSE(first.contains(ids[i]))
            << qPrintable(ids[i]) << " at " << i << " repeats " << first[ids[i]];
        // A repeat overwrites the stored position. An id at 2, 5 and 9 is reported as 5 repeating
        // 2, and then 9 repeating 5.
        first.insert(ids[i], i);
    }
}

} // namespace
