/*
 * Builds the tab pages in the order of the index constants, then routes data and events between
 * them and the screen's owner. A data commit reaches the page in view, while a server answer is
 * handed over only when that page is home or loyalty. Operations sent by the pages either open the
 * loyalty tab or are passed on. The tab-state map is shared with the pages, so an entry has to be
 * written before the page that reads it is selected.
 */
#include "controls/screens/MainScreen.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/MainAboutScreen.h"
#include "controls/screens/MainHomeScreen.h"
#include "controls/screens/MainLoyaltyScreen.h"
#include "controls/screens/MainNewsScreen.h"
#include "controls/screens/MainTabPage.h"
#include "data/Place.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

namespace {
const QString TAB_HOME = QStringLiteral("SCREEN_MAIN_TAB_TITLE_HOME");
const QString TAB_ABOUT = QStringLiteral("SCREEN_MAIN_TAB_TITLE_ABOUT");
const QString TAB_NEWS = QStringLiteral("SCREEN_MAIN_TAB_TITLE_NEWS");
const QString TAB_LOYALTY = QStringLiteral("SCREEN_MAIN_TAB_TITLE_LOYALTY");
} // namespace

MainScreen::MainScreen() : TabHostScreen(Screens::MAIN)
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

MainScreen::Tab MainScreen::tab(MainTabPage* page, const QString& labelKey)
{
    return {page, QVariantMap{{QStringLiteral("label"), common::LocaleManager::getTranslate(labelKey)}}};
}

void MainScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::MENU, Operations::CART});
    showLogo();

    mHome = new MainHomeScreen;
    QList<Tab> tabs{tab(mHome, TAB_HOME), tab(new MainAboutScreen, TAB_ABOUT),
                    tab(new MainNewsScreen, TAB_NEWS)};
    // Loyalty is optional and therefore appended last: the indexes of the other three tabs hold
    // with or without it.
    if (Place::isEnabledLoyalties() && Place::isEnabledAuth())
        tabs.append(tab(new MainLoyaltyScreen, TAB_LOYALTY));
    buildTabs(tabs, {AppTheme::STYLE_TABBAR_TOP, false, MINIMUM_SWIPE_VELOCITY});

    _isBuilt = true;
    // The page in view committed as it came; only the tab and the price are left.
    selectSavedTab();
    setPriceFromCart();
}

void MainScreen::commitData()
{
    if (!_isBuilt)
        return;
    selectSavedTab();
    if (MainTabPage* page = activePage())
        page->commitData();
    setPriceFromCart();
}

// With home in view the page scrolls at once. Otherwise the request is left as a flag in home's
// entry and the tab is switched.
void MainScreen::scrollToMenu()
{
    if (_isBuilt && activePage() == mHome) {
        mHome->scrollToMenu();
        return;
    }
    if (!restoredProperties())
        return;
    // Marked first, so that the home page finds it when it shows.
    QVariantMap home = restoredProperties()->value(Screens::MAIN_HOME).toMap();
    // The value read from the state is a copy, so it is changed and inserted again; whatever else
    // the entry held, such as a scroll position, survives.
    home.insert(QStringLiteral("scrollToMenu"), true);
    restoredProperties()->insert(Screens::MAIN_HOME, home);
    setCurrentPageIndex(HOME);
}

void MainScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!event.request || !_isBuilt)
        return;
    MainTabPage* page = activePage();
    if (page && (page == mHome || page->id() == Screens::MAIN_LOYALTY))
        page->api_eventHandler(event);
}

void MainScreen::pageOperation(const QVariantMap& data)
{
    const QString operation = data.value(QStringLiteral("operation")).toString();
    // The operation counts as handled even when there is no loyalty tab to open, so it is not
    // passed on from home in that case.
    if ((operation == Operations::SHARE || operation == Operations::BONUS) && currentPageIndex() == HOME) {
        openLoyaltyTab();
        return;
    }
    passOn(data);
}

void MainScreen::openLoyaltyTab()
{
    // Without a loyalty tab the guest stays where they are.
    if (tabCount() <= LOYALTY)
        return;
    // Only a missing or null entry is replaced by an empty record; a kept one stays, so that the
    // page can still restore its scroll position.
    if (restoredProperties()->value(Screens::MAIN_LOYALTY).isNull())
        restoredProperties()->insert(Screens::MAIN_LOYALTY, QVariantMap());
    selectTab(LOYALTY);
    moveUnderline(tabX(LOYALTY), 0);
}

} // namespace app
