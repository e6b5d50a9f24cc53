/*
 * Connects ids with the code that builds the matching screen or pop-up. registerScreens() gives
 * the navigator one factory for each screen, and registerPopups() gives PopupFactories one maker
 * for each pop-up, which unpacks the QVariant it is opened with into constructor arguments.
 * Nothing is built during registration; each factory or maker call creates a new object. Both
 * functions have to run before the ids are used, since an id without a maker opens nothing.
 */
#include "app/stack/ScreenRegistry.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "controls/popups/BirthdayPopup.h"
#include "controls/popups/BonusPopup.h"
#include "controls/popups/ComplicatedProductPopup.h"
#include "controls/popups/GalleryPopup.h"
#include "controls/popups/GeocodeManyResultsPopup.h"
#include "controls/popups/LoyaltyStepsInfoPopup.h"
#include "controls/popups/ModifiersPopup.h"
#include "controls/popups/MultiplePopup.h"
#include "controls/popups/OrderReviewPopup.h"
#include "controls/popups/PopupFactories.h"
#include "controls/popups/RateAppPopup.h"
#include "controls/screens/BrowserScreen.h"
#include "controls/screens/CartScreen.h"
#include "controls/screens/CheckScreen.h"
#include "controls/screens/DeliveryPointScreen.h"
#include "controls/screens/DeliveryScreen.h"
#include "controls/screens/FavoriteScreen.h"
#include "controls/screens/FeedbackScreen.h"
#include "controls/screens/LanguageScreen.h"
#include "controls/screens/LoadScreen.h"
#include "controls/screens/LoginScreen.h"
#include "controls/screens/MainScreen.h"
#include "controls/screens/MenuScreen.h"
#include "controls/screens/NewsScreen.h"
#include "controls/screens/OrderCourierScreen.h"
#include "controls/screens/OrderDetailsScreen.h"
#include "controls/screens/OrderPersonalScreen.h"
#include "controls/screens/OrderSelfScreen.h"
#include "controls/screens/OrderSelfTimeScreen.h"
#include "controls/screens/PlacesScreen.h"
#include "controls/screens/PresentScreen.h"
#include "controls/screens/PresentsScreen.h"
#include "controls/screens/ProductScreen.h"
#include "controls/screens/ProfileScreen.h"
#include "controls/screens/ThemeScreen.h"
#include "data/LoyaltyStepHint.h"
#include "data/Place.h"
#include "values/Screens.h"

#include <functional>

namespace app {

namespace {

using Factory = std::function<platform::DisplayObject*()>;

// A factory for a type with a default constructor that derives from DisplayObject. The lambda
// captures nothing, so the objects it makes share no state through it, and the raw pointer is
// handed to the caller.
template <class T> Factory make()
{
    return [] { return new T; };
}

} // namespace

void ScreenRegistry::registerScreens(common::ClStackScreenNavigator& navigator)
{
    // A new screen needs its header included above and a pair here; a screen that takes
    // constructor arguments cannot use make() and gets its data after it is created, as
    // ScreenStack::pushWithData() does with setData().
    const QList<std::pair<QString, Factory>> screens{
        {Screens::BROWSER, make<BrowserScreen>()},
        {Screens::FAVORITE, make<FavoriteScreen>()},
        {Screens::FEEDBACK, make<FeedbackScreen>()},
        {Screens::CART, make<CartScreen>()},
        {Screens::CHECK, make<CheckScreen>()},
        {Screens::DELIVERY, make<DeliveryScreen>()},
        {Screens::DELIVERY_POINT, make<DeliveryPointScreen>()},
        {Screens::LANGUAGE, make<LanguageScreen>()},
        {Screens::LOAD, make<LoadScreen>()},
        {Screens::LOGIN, make<LoginScreen>()},
        {Screens::MAIN, make<MainScreen>()},
        {Screens::MENU, make<MenuScreen>()},
        {Screens::NEWS, make<NewsScreen>()},
        {Screens::ORDER_COURIER, make<OrderCourierScreen>()},
        {Screens::ORDER_DETAILS, make<OrderDetailsScreen>()},
        {Screens::ORDER_PERSONAL, make<OrderPersonalScreen>()},
        {Screens::ORDER_SELF, make<OrderSelfScreen>()},
        {Screens::ORDER_SELF_TIME, make<OrderSelfTimeScreen>()},
        {Screens::PLACES, make<PlacesScreen>()},
        {Screens::PRESENT, make<PresentScreen>()},
        {Screens::PRESENTS, make<PresentsScreen>()},
        {Screens::PRODUCT, make<ProductScreen>()},
        {Screens::PROFILE, make<ProfileScreen>()},
        {Screens::THEME, make<ThemeScreen>()},
    };
    // The factories are added in the order of the list, so moving a line changes the order in
    // which the navigator receives them.
    for (const auto& [id, factory] : screens)
        navigator.addScreen(id, factory);
}

void ScreenRegistry::registerPopups()
{
    // The type of the argument is an agreement between the caller of PopupFactories::open() and
    // the maker for that id; the compiler does not check it. A QVariant of an unsuitable type
    // converts to an empty or default value, so a mismatch shows up as a pop-up without content
    // and not as an error.
    const QList<std::pair<QString, PopupFactories::Maker>> popups{
        {Screens::POPUP_GEOCODE_MANY_RESULTS,
         [](const QVariant& results) -> platform::DisplayObject* {
             return new GeocodeManyResultsPopup(results.toJsonArray());
         }},
        {Screens::POPUP_MODIFIERS,
         [](const QVariant& argument) -> platform::DisplayObject* {
             // The argument is a map with "productId" and, if wanted, "amount". An absent amount
             // means 1, so a map with only the product opens with 1 and one with an amount of 3
             // opens with 3; an amount that is present but not a number becomes 0. A product that
             // is not found makes the result null, which callers of open() have to expect. The
             // lambda's written return type is needed, as nullptr and the pop-up pointer would not
             // deduce to one type.
             const QVariantMap opened = argument.toMap();
             const QString productId = opened.value(QStringLiteral("productId")).toString();
             // A line needs a product of the menu.
             if (Place::getProductById(productId).id.isEmpty())
                 return nullptr;
             return new ModifiersPopup(productId, opened.value(QStringLiteral("amount"), 1).toInt());
         }},
        {Screens::POPUP_COMPLICATED_PRODUCT,
         [](const QVariant& product) -> platform::DisplayObject* {
             // The product itself travels in the QVariant here, not its id, so no menu lookup
             // takes place.
             return new ComplicatedProductPopup(product.value<ProductObject>());
         }},
        {Screens::POPUP_GALLERY,
         [](const QVariant& record) -> platform::DisplayObject* { return new GalleryPopup(record.toMap()); }},
        {Screens::POPUP_MULTIPLE,
         [](const QVariant& productId) -> platform::DisplayObject* {
             return new MultiplePopup(productId.toString());
         }},
        {Screens::POPUP_RATE_APP,
         [](const QVariant&) -> platform::DisplayObject* { return new RateAppPopup; }},
        {Screens::POPUP_ORDER_REVIEW,
         [](const QVariant& orderId) -> platform::DisplayObject* {
             // Expects the bare order id; orderReview_addHandler() has already cut the pattern out
             // of the push message's text.
             return new OrderReviewPopup(orderId.toString());
         }},
        {Screens::POPUP_BONUS,
         [](const QVariant& notification) -> platform::DisplayObject* {
             // A value that does not hold a JSON object arrives in the pop-up as an empty one.
             return new BonusPopup(notification.toJsonObject());
         }},
        {Screens::POPUP_BIRTHDAY,
         [](const QVariant& argument) -> platform::DisplayObject* { return new BirthdayPopup(argument); }},
    };
    // Each maker is copied out of the local list, so the list may end with this function.
    for (const auto& [id, maker] : popups)
        PopupFactories::add(id, maker);
    // This pop-up is not opened by id: LoyaltyStepHint holds a function that it can call, and so
    // needs no knowledge of the pop-up class.
    LoyaltyStepHint::setFactory(&LoyaltyStepsInfoPopup::shown);
}

} // namespace app
