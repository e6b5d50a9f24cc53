/*
 * Hosts the profile's tabs and decides which of them hears about a server answer or a cart change.
 * An answer is matched by its result code against the tab that shows: a code that concerns this
 * tab refills it, and other answers at most refresh its loading state. Tabs that are not showing
 * get nothing from here; commitData() fills the active one after the saved tab is selected. Before
 * initialize() has set _isBuilt, the fill and the event handlers do nothing.
 */
#include "controls/screens/ProfileScreen.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/ProfileAddressesScreen.h"
#include "controls/screens/ProfileFavoritesScreen.h"
#include "controls/screens/ProfileInfoScreen.h"
#include "controls/screens/ProfileOrdersScreen.h"
#include "controls/screens/ProfileTabPage.h"
#include "data/Place.h"
#include "data/User.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QSet>

namespace app {

namespace {

// Makes a new page at each call. INFO has no case of its own and falls to the default, the same
// tab that setCurrentPageIndex() picks for an index past the end.
MainTabPage* pageOf(int index)
{
    switch (index) {
    case ProfileScreen::ORDERS:
        return new ProfileOrdersScreen;
    case ProfileScreen::ADDRESSES:
        return new ProfileAddressesScreen;
    case ProfileScreen::FAVORITES:
        return new ProfileFavoritesScreen;
    default:
        return new ProfileInfoScreen;
    }
}

const platform::Texture& iconOf(int index)
{
    switch (index) {
    case ProfileScreen::ORDERS:
        return Assets::profileOrdersTexture;
    case ProfileScreen::ADDRESSES:
        return Assets::profileMarkTexture;
    case ProfileScreen::FAVORITES:
        return Assets::profileFavoriteTexture;
    default:
        return Assets::profilePersonTexture;
    }
}

// The match is exact, underscore included: "clc_200" is found where "clc200" would not be.
bool isOneOf(const QString& code, const QSet<QString>& codes)
{
    return codes.contains(code);
}

} // namespace

ProfileScreen::ProfileScreen() : TabHostScreen(Screens::PROFILE)
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

QString ProfileScreen::titleKey(int index)
{
    switch (index) {
    case INFO:
        return QStringLiteral("SCREEN_PROFILE_TITLE_INFO");
    case ORDERS:
        return QStringLiteral("SCREEN_PROFILE_TITLE_ORDERS");
    case ADDRESSES:
        return QStringLiteral("SCREEN_PROFILE_TITLE_ADDRESSES");
    case FAVORITES:
        return QStringLiteral("SCREEN_PROFILE_TITLE_FAVORITES");
    default:
        return QStringLiteral("");
    }
}

void ProfileScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU, Operations::CART});
    // FAVORITES is the highest index, so leaving it out gives 3 tabs in place of 4 and shifts none
    // of the others.
    const int count = Place::isEnabledFavorites() ? FAVORITES + 1 : FAVORITES;
    QList<Tab> tabs;
    for (int index = INFO; index < count; ++index)
        tabs.append(
            {pageOf(index), QVariantMap{{QStringLiteral("icon"), QVariant::fromValue(iconOf(index))}}});
    buildTabs(tabs, {AppTheme::STYLE_TABBAR_BOTTOM, true, MINIMUM_SWIPE_VELOCITY});
    _isBuilt = true;
    commitData();
}

void ProfileScreen::setCurrentPageIndex(int index)
{
    // Before the tabs are built there is no count to check against, so the index passes as it is.
    // Afterwards, with three tabs, index 3 becomes INFO.
    TabHostScreen::setCurrentPageIndex(_isBuilt && index >= tabCount() ? INFO : index);
}

void ProfileScreen::commitData()
{
    if (!_isBuilt)
        return;
    // The saved tab is selected first, since the title and the page filled below both depend on
    // the current index.
    selectSavedTab();
    currentTabChanged();
    if (MainTabPage* page = activePage())
        page->commitData();
    setPriceFromCart();
}

void ProfileScreen::currentTabChanged()
{
    if (_isBuilt)
        setTitle(common::LocaleManager::getTranslate(titleKey(currentPageIndex())));
}

platform::ScreenProperties ProfileScreen::screenProperties() const
{
    if (!_isBuilt)
        return std::make_shared<QVariantMap>();
    // The favourites tab writes its scroll position only when asked, so it is asked here, before
    // the base class gathers the properties.
    if (currentPageIndex() == FAVORITES)
        if (ProfileTabPage* favorites = selectedTab())
            favorites->keepState();
    return TabHostScreen::screenProperties();
}

ProfileTabPage* ProfileScreen::selectedTab() const
{
    return qobject_cast<ProfileTabPage*>(activePage());
}

void ProfileScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!_isBuilt || !event.request)
        return;
    const QString& code = event.resultCode;
    const int index = currentPageIndex();
    // This check stands apart from the chain below, so a favourites or addresses tab refilled here
    // also goes through the last branch and refreshes its loading state.
    if ((index == FAVORITES && isOneOf(code, {"cus600", "cus700", "cus701"})) ||
        (index == ADDRESSES && isOneOf(code, {"cus800", "cus_1300"})))
        commitTab(index);
    if (index == INFO && isOneOf(code, {"prc200", "prc300"}))
        commitTab(index);
    else if (index == ORDERS && isOneOf(code, {"clc_200", "clc_201"})) {
        // Without any order known there is nothing to page on from.
        if (auto* orders = qobject_cast<ProfileOrdersScreen*>(activePage()))
            orders->setDisableRequests(User::ordersHistory().isEmpty());
        // The paging switch is set before this fill, which reads it: with an empty history it
        // keeps commitData() from asking again after each empty answer. With 20 orders listed and
        // still 20 after the answer, commitData() turns paging off itself.
        commitTab(index);
    } else
        checkLoadingStatus();
}

void ProfileScreen::commitTab(int index)
{
    if (MainTabPage* page = activePage(); page && currentPageIndex() == index)
        page->commitData();
}

void ProfileScreen::checkLoadingStatus()
{
    if (currentPageIndex() == INFO)
        return;
    if (ProfileTabPage* tab = selectedTab())
        tab->checkLoadingStatus();
}

void ProfileScreen::cart_eventHandler()
{
    if (!_isBuilt || !isCartEnabled())
        return;
    setPriceFromCart();
    // The price above changes on whichever tab shows, but only the favourites have tiles to redraw
    // after a cart change.
    if (currentPageIndex() == FAVORITES)
        if (ProfileTabPage* favorites = selectedTab())
            favorites->updateList();
}

} // namespace app
