/*
 * Gives the parts of the interface their text ids, shared by the navigator, the events and the
 * tests. A stack screen's id is what pushScreen() takes and what the navigator's history reports,
 * while an event carries an id under "screen" to name its sender. Tabs, drawers and pop-ups have
 * ids of the same form, so the text alone does not show whether it can be pushed. The last group
 * holds no ids but values of a field in the browser screen's data.
 */
#pragma once

#include <QString>

namespace app {

// Ids of the screens, tabs, drawers and pop-ups. They are the sender ids of operation
// events and reach the server in usage analytics, so the texts are fixed.
class Screens
{
public:
    // Stack screens, in the order the main controller registers them.
    inline static const QString BROWSER = QStringLiteral("browserScreen");
    // A stack screen of its own, apart from the profile's tab PROFILE_FAVORITES.
    inline static const QString FAVORITE = QStringLiteral("favoriteScreen");
    inline static const QString FEEDBACK = QStringLiteral("feedbackScreen");
    // DispatchFixture::openCheck pushes this before CHECK, so that the cart lies under the check
    // in the stack.
    inline static const QString CART = QStringLiteral("cartScreen");
    inline static const QString CHECK = QStringLiteral("checkScreen");
    // The choice of a delivery kind. In the demo tour the row with id 2, DeliveryType::SELF, leads
    // on to ORDER_SELF.
    inline static const QString DELIVERY = QStringLiteral("deliveryScreen");
    inline static const QString DELIVERY_POINT = QStringLiteral("deliveryPointScreen");
    inline static const QString LANGUAGE = QStringLiteral("languageScreen");
    inline static const QString LOAD = QStringLiteral("loadScreen");
    inline static const QString LOGIN = QStringLiteral("loginScreen");
    // The tabs are pages inside this one stack screen: the demo tour switches to the loyalty tab
    // and finds it through the screen's activePage(), not through the navigator.
    inline static const QString MAIN = QStringLiteral("mainScreen");
    inline static const QString MENU = QStringLiteral("menuScreen");
    // "newsScreen" is on the stack, while MAIN_NEWS, "mainNewsScreen", is a tab of the main
    // screen.
    inline static const QString NEWS = QStringLiteral("newsScreen");
    inline static const QString ORDER_COURIER = QStringLiteral("orderCourierScreen");
    inline static const QString ORDER_DETAILS = QStringLiteral("orderDetailsScreen");
    inline static const QString ORDER_PERSONAL = QStringLiteral("orderPersonalScreen");
    // The pick-up form; in the demo tour its total bar leads to CHECK once a time has been chosen.
    inline static const QString ORDER_SELF = QStringLiteral("orderSelfScreen");
    inline static const QString ORDER_SELF_TIME = QStringLiteral("orderSelfTimeScreen");
    inline static const QString PLACES = QStringLiteral("placesScreen");
    inline static const QString PRESENT = QStringLiteral("presentScreen");
    inline static const QString PRESENTS = QStringLiteral("presentsScreen");
    inline static const QString PRODUCT = QStringLiteral("productScreen");
    inline static const QString PROFILE = QStringLiteral("profileScreen");
    inline static const QString THEME = QStringLiteral("themeScreen");

    // Tabs of the main and profile screens, also the keys of their saved view state.
    inline static const QString MAIN_HOME = QStringLiteral("mainHomeScreen");
    // Since these texts are also keys of saved view state, two tabs with the same text would share
    // one state.
    inline static const QString MAIN_ABOUT = QStringLiteral("mainAboutScreen");
    inline static const QString MAIN_NEWS = QStringLiteral("mainNewsScreen");
    inline static const QString MAIN_LOYALTY = QStringLiteral("mainLoyaltyScreen");
    inline static const QString PROFILE_INFO = QStringLiteral("profileInfoScreen");
    inline static const QString PROFILE_ORDERS = QStringLiteral("profileOrdersScreen");
    inline static const QString PROFILE_ADDRESSES = QStringLiteral("profileAddressesScreen");
    inline static const QString PROFILE_FAVORITES = QStringLiteral("profileFavoritesScreen");

    // The app bar, drawers, pop-ups and the toast.
    inline static const QString BASE = QStringLiteral("baseScreen");
    // The constant puts the kind first and the text puts it last, DRAWER_SEARCH against
    // "searchDrawer", so a text cannot be derived from a constant's name.
    inline static const QString DRAWER_SEARCH = QStringLiteral("searchDrawer");
    inline static const QString POPUP_ALERT = QStringLiteral("alertPopup");
    inline static const QString POPUP_BIRTHDAY = QStringLiteral("birthdayPopup");
    inline static const QString POPUP_BONUS = QStringLiteral("bonusPopup");
    inline static const QString POPUP_COMPLICATED_PRODUCT = QStringLiteral("complicatedProductPopup");
    inline static const QString POPUP_DATE = QStringLiteral("datePopup");
    inline static const QString POPUP_GALLERY = QStringLiteral("galleryPopup");
    inline static const QString POPUP_GEOCODE_MANY_RESULTS = QStringLiteral("geocodeManyResultsPopup");
    inline static const QString POPUP_INFO = QStringLiteral("infoPopup");
    inline static const QString POPUP_INPUT = QStringLiteral("inputPopup");
    inline static const QString POPUP_LOYALTY_STEPS_CART_PRESENTS =
        QStringLiteral("loyaltyStepsCartPresentsPopup");
    inline static const QString POPUP_MODIFIERS = QStringLiteral("modifiersPopup");
    inline static const QString POPUP_MULTIPLE = QStringLiteral("multiplePopup");
    inline static const QString POPUP_SHARE = QStringLiteral("sharePopup");
    inline static const QString POPUP_ORDER_REVIEW = QStringLiteral("orderReviewPopup");
    // Has no "Popup" ending, unlike its neighbours, so code cannot recognise a pop-up by the end
    // of its id.
    inline static const QString POPUP_START_NOTIFICATIONS = QStringLiteral("startNotifications");
    inline static const QString POPUP_UPDATE_BLOCKER = QStringLiteral("updateBlockerPopup");
    // Begins with a capital, unlike the other ids, and a comparison with "rateAppPopup" fails.
    inline static const QString POPUP_RATE_APP = QStringLiteral("RateAppPopup");
    inline static const QString TOAST = QStringLiteral("toast");

    // Kinds of the browser screen, its data's "screenType".
    inline static const QString SCREEN_TYPE_PAY = QStringLiteral("screenTypePay");
    // Goes into "screenType" beside the id BROWSER; it is not an id to push.
    inline static const QString SCREEN_TYPE_SOCIALS = QStringLiteral("screenTypeSocials");
};

} // namespace app
