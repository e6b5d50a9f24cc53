/*
 * Turns taps in the navigation drawer into what they open or change. A tap closes the drawer and
 * goes through an OperationRouter of its own, whose rows push a screen, hand an address to
 * ExternalLinks, or call OrderingOperations for the cart and the privacy page. City and franchise
 * choices can take two steps: a search drawer opens, and its choice comes back later through
 * searchDrawer_eventHandler. Choosing the receiving type anew, or the city when the owners list
 * does not hold exactly one entry, goes through resetAccount, which clears the account's data and
 * shows the loading screen.
 */
#include "app/operations/DrawerActions.h"

#include "app/guest/OrderRoad.h"
#include "app/operations/OperationRouter.h"
#include "app/operations/OrderingOperations.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/StartupSequence.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/events/EventFields.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/fragments/CityChoice.h"
#include "controls/popups/PopupFactories.h"
#include "controls/screens/TabbedScreen.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Drawers.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"
#include "utils/ApiRequests.h"
#include "utils/ExternalLinks.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::LocaleManager;
using common::Loose;
using common::objectField;
using platform::ScreenTransition;

namespace {

// The items carry no sender id: their rows stand under the empty one.
const QString ITEMS = QStringLiteral("");

} // namespace

// The guard lambda reads mScreens when a guarded row is tapped, not when the router is built, so
// it follows the stack's current state.
DrawerActions::DrawerActions(ScreenStack& screens, ShellAlerts& alerts, StartupSequence& startup,
                             OrderingOperations& ordering, platform::Drawers* drawers)
    : mScreens(screens), mAlerts(alerts), mStartup(startup), mOrdering(ordering), mDrawers(drawers),
      mItems([this] { return mScreens.isTransitionActive(); })
{
    installItems();
}

void DrawerActions::navigationDrawer_clickHandler(platform::Event& event)
{
    mDrawers->toggleLeftDrawer();
    QVariantMap item = event.data().toMap();
    // The router picks the group by this field. An item that kept one would be looked up under
    // that screen, where mItems has no rows, and the tap would do nothing.
    item.remove("screen");
    mItems.this_eventHandler(item);
}

void DrawerActions::installItems()
{
    // Takes the getter itself and calls it at the tap. The rows are built once in the constructor,
    // so an address read here would stay fixed when the place's data is loaded or replaced later.
    const auto web = [](QString (*address)()) {
        return [address](const QVariantMap&) { ExternalLinks::openWeb(address()); };
    };
    // The flag after each operation is the transition guard. The four profile rows leave it off
    // because openProfile makes its own check, which still lets a tab change on an already active
    // profile go through.
    mItems.addRows(
        ITEMS,
        {{Operations::LOGIN, true,
          [this](const QVariantMap&) {
              mScreens.push(Screens::LOGIN, ScreenStack::transitionLeftFunction(), mScreens.keptState());
          }},
         {Operations::PROFILE, false,
          [this](const QVariantMap& item) { openProfile(item.value("operation").toString()); }},
         {Operations::ORDERS, false,
          [this](const QVariantMap& item) { openProfile(item.value("operation").toString()); }},
         {Operations::ADDRESS, false,
          [this](const QVariantMap& item) { openProfile(item.value("operation").toString()); }},
         {Operations::FAVORITES, false,
          [this](const QVariantMap& item) { openProfile(item.value("operation").toString()); }},
         {Operations::HOME, false,
          [this](const QVariantMap&) {
              // The pop comes first because the cast below looks at whichever screen is active
              // afterwards. If the root is not a tabbed screen, the stack is still popped and no
              // tab is chosen.
              mScreens.popToRoot(ScreenStack::transitionRightFunction());
              if (auto* main = dynamic_cast<TabbedScreen*>(mScreens.activeScreen()))
                  main->setCurrentPageIndex(0);
          }},
         {Operations::CART, true, [this](const QVariantMap&) { mOrdering.openCart(); }},
         {Operations::DELIVERY, false,
          [this](const QVariantMap&) {
              mStartup.setDeliveryChecked(false);
              resetAccount(0);
          }},
         {Operations::POINT, false,
          [this](const QVariantMap&) {
              mScreens.resetTo(Screens::DELIVERY_POINT, ScreenTransition::none(), ScreenRecord::none());
          }},
         {Operations::CITY, false,
          [this](const QVariantMap&) {
              // With exactly one owner the city can change within the account, by a drawer. With
              // none or several the account itself has to be chosen again, so everything is reset.
              if (Place::ownersInfo().size() == 1)
                  chooseCity();
              else
                  resetAccount(CITY_RESET_DELAY);
          }},
         {Operations::LOCALE, false,
          [this](const QVariantMap&) {
              mScreens.push(Screens::LANGUAGE, ScreenStack::transitionLeftFunction(), mScreens.keptState());
          }},
         {Operations::SITE, false, web(&Place::site)},
         {Operations::CALL, false, [](const QVariantMap&) { ExternalLinks::dial(Place::phone()); }},
         {Operations::EMAIL, false, [](const QVariantMap&) { ExternalLinks::mail(Place::email()); }},
         {Operations::SOCIALS_VK, false, web(&Place::vk)},
         {Operations::SOCIALS_OK, false, web(&Place::ok)},
         {Operations::SOCIALS_FB, false, web(&Place::fb)},
         {Operations::FRANCHISE, false, [this](const QVariantMap&) { chooseFranchise(); }},
         {Operations::SOCIALS_INSTAGRAM, false, web(&Place::instagram)},
         {Operations::APP, true,
          [this](const QVariantMap&) {
              // The about page is handed over as translated html text, while the payment, return
              // and confidence rows below pass a url for the same browser screen.
              openPage("SCREEN_BROWSER_TITLE_ABOUT",
                       QVariantMap{{"html", LocaleManager::getTranslate(Place::aboutHtml())}},
                       Operations::APP);
          }},
         {Operations::OPEN_CONFIDENCE_POLICY, true,
          [this](const QVariantMap&) { mOrdering.openConfidencePolicy(true); }},
         {Operations::PAY, true,
          [this](const QVariantMap&) {
              openPage("SCREEN_BROWSER_TITLE_PAY", QVariantMap{{"url", Place::alfaPayUrl()}},
                       Operations::PAY);
          }},
         {Operations::RETURN, true,
          [this](const QVariantMap&) {
              openPage("SCREEN_BROWSER_TITLE_RETURN", QVariantMap{{"url", Place::alfaReturnUrl()}},
                       Operations::RETURN);
          }},
         {Operations::CONFIDENCE, true,
          [this](const QVariantMap&) {
              openPage("SCREEN_BROWSER_TITLE_CONFIDENCE", QVariantMap{{"url", Place::alfaConfidenceUrl()}},
                       Operations::CONFIDENCE);
          }},
         {Operations::FEEDBACK, true,
          [this](const QVariantMap&) {
              mScreens.push(Screens::FEEDBACK, ScreenStack::transitionLeftFunction(), mScreens.keptState());
          }},
         {Operations::RATING, true,
          [this](const QVariantMap&) {
              // The factory may give no pop-up, and then there is nothing to listen to.
              if (platform::DisplayObject* rating = PopupFactories::open(Screens::POPUP_RATE_APP))
                  mAlerts.listen(rating);
          }},
         {Operations::OPEN, true, [this](const QVariantMap& item) { openInfoLink(item); }}});
}

// Opens the profile on the tab of the tapped item. On an active profile only the tab changes; from
// another screen the old profile is destroyed and a new one pushed. ORDERS, for example, leads to
// page 1 either way.
void DrawerActions::openProfile(const QString& operation)
{
    static const QHash<QString, int> TABS{{Operations::PROFILE, PROFILE_INFO},
                                          {Operations::ORDERS, PROFILE_ORDERS},
                                          {Operations::ADDRESS, PROFILE_ADDRESSES},
                                          {Operations::FAVORITES, PROFILE_FAVORITES}};
    if (mScreens.activeScreenId() != Screens::PROFILE) {
        // Checked before anything is touched, so a tap dropped during a transition leaves the
        // order history and the old profile as they were.
        if (mScreens.isTransitionActive())
            return;
        User::setOrdersHistory(std::nullopt);
        mScreens.navigator()->findAndDestroy(Screens::PROFILE);
        mScreens.push(Screens::PROFILE, ScreenStack::transitionLeftFunction(), mScreens.keptState(),
                      ScreenRecord::none());
    }
    // Works on both roads only because the push above has already made the new profile the active
    // screen. An operation missing from TABS would give 0, the info tab.
    if (auto* profile = dynamic_cast<TabbedScreen*>(mScreens.activeScreen()))
        profile->setCurrentPageIndex(TABS.value(operation));
    ApiRequests::getProfile();
    // The push was told to record nothing, so this single record, naming the tapped operation,
    // serves both a new profile and a mere tab change.
    mScreens.recordScreenChange({{"action", operation}});
}

// The page map brings the content, under "html" or "url", and the title is added to it. The action
// goes into the screen record, so each page is recorded under its own operation.
void DrawerActions::openPage(const QString& title, const QVariant& page, const QString& action)
{
    QVariantMap data = page.toMap();
    data.insert("title", title);
    mScreens.pushWithData(Screens::BROWSER, ScreenStack::transitionLeftFunction(), mScreens.keptState(), data,
                          {true, {{"action", action}}});
}

void DrawerActions::openInfoLink(const QVariantMap& item)
{
    // The title is taken from the place's current list by index, while the address comes from the
    // tapped item. With three entries only indexes 0 to 2 pass, so an item that no longer fits the
    // list opens nothing.
    const QJsonArray entries = Place::drawerInfo();
    const int index = item.value("index").toInt();
    // The address comes from the menu data: the page opens only a web address.
    const bool opens = item.value("type").toString() == Constants::DRAWER_TYPE_LINK && index >= 0 &&
                       index < entries.size() && ExternalLinks::isWeb(item.value("source").toString());
    if (!opens)
        return;
    mScreens.pushWithData(
        Screens::BROWSER, ScreenStack::transitionLeftFunction(), mScreens.keptState(),
        QVariantMap{{"title", entries.at(index)["title"].toString()}, {"url", item.value("source")}},
        {true, {{"action", Operations::OPEN}, {"type", Constants::DRAWER_TYPE_LINK}}});
}

void DrawerActions::chooseCity()
{
    QStringList ids;
    for (const IdObject& city : Place::cities())
        ids.append(city.id);
    // The operation given here is what searchDrawer_eventHandler tells the two kinds of drawer
    // apart by. Nothing is chosen yet when this method returns.
    auto* drawer = new SearchDrawer(CityChoice::drawerEntries(ids), Operations::CITY,
                                    LocaleManager::getTranslate("DRAWER_CHOICE_TITLE_CITY"));
    drawer->addEventListener(common::CustomEvent::EVENT, this, &DrawerActions::searchDrawer_eventHandler);
}

void DrawerActions::chooseFranchise()
{
    const QJsonArray franchises = Place::franchises();
    // A single franchise leaves nothing to choose, so its page opens at once. Any other number
    // goes through the drawer.
    if (franchises.size() == 1) {
        ExternalLinks::openWeb(franchises.first()["source"].toString());
        return;
    }
    auto* drawer = new SearchDrawer(franchises, Operations::FRANCHISE,
                                    LocaleManager::getTranslate("DRAWER_CHOICE_TITLE_FRANCHISES"));
    drawer->addEventListener(common::CustomEvent::EVENT, this, &DrawerActions::searchDrawer_eventHandler);
}

void DrawerActions::searchDrawer_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value("operation").toString();
    if (operation == Operations::CITY)
        citySearch_choiceHandler(objectField(data, "item"));
    else if (operation == Operations::FRANCHISE)
        ExternalLinks::openWeb(objectField(data, "item").value("source").toString());
}

void DrawerActions::citySearch_choiceHandler(const QJsonObject& chosen)
{
    // When the choice is not taken, the active screen is not refreshed and no toast appears.
    if (!CityChoice::choose(Loose::toText(chosen.value("id"))))
        return;
    mScreens.refreshActiveScreen();
    // The name is read back from User::city(), so the toast has to come after the choice has been
    // made.
    new common::Toast(Patterns::replaceFirst(LocaleManager::getTranslate("TOAST_CITY_IS_SELECTED"),
                                             Patterns::CITY, LocaleManager::getTranslate(User::city().name)));
}

// Serves two rows: the receiving type passes 0, and the objects are asked for within this call;
// the city passes 0.3, and the request waits that long behind the loading screen.
void DrawerActions::resetAccount(double delay)
{
    AppTheme::setVersion(AppJson::version());
    OrderRoad::forgetOrder();
    common::CacheManager::clear();
    Place::setOwnersInfo({});
    Place::setOwnerInfo(std::nullopt);
    Place::setData(std::nullopt);
    LocaleManager::clear();
    // Has to follow the clear above, which would otherwise wipe the app's own translations again
    // just after they were added.
    AppJson::addTranslations();
    // Emptied before the write below, so that what gets stored no longer names the former owner.
    App::setStoredOwnerId(QString());
    App::writeToStorage();
    // The loading screen is pushed before the request, so it is already in place when the answer
    // arrives.
    mScreens.push(Screens::LOAD, ScreenTransition::fadeIn(LOAD_FADE_SECONDS));
    if (delay <= 0)
        ApiRequests::getObjects();
    else
        platform::DelayedCall::after(this, delay, [] { ApiRequests::getObjects(); });
}

} // namespace app
