/*
 * Checks which sections the home page shows, in what order, and how it scrolls. Each case edits
 * the menu data, sets the user, builds the main screen and moves the clock past the animation it
 * waits for. Section visibility follows the login rules, while the order follows the mainContent
 * list in the data. Kept state is a shared map that leave() fills and a later showMain() uses up,
 * so several tests check that a restore happens once.
 */
#include "controls/screens/MainHomeScreen.h"

#include "../HomeFixture.h"
#include "controls/fragments/MainHomeFragment.h"
#include "controls/fragments/MainHomeLoyaltyFragment.h"
#include "controls/fragments/MainHomeMenuFragment.h"
#include "controls/fragments/MainHomeNewsFragment.h"
#include "controls/fragments/MainHomePresentsFragment.h"
#include "controls/screens/MainScreen.h"
#include "data/User.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ScrollContainer.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::MainHomeScreen;
using app::MainScreen;
using platform::DisplayObject;

// Both flags count: a section that is invisible but still in the layout would leave a hole in the
// column.
bool shown(const DisplayObject* section)
{
    return section->isVisible() && section->includeInLayout();
}

class MainHomeScreenTest : public HomeFixture
{
protected:
    MainHomeScreen* home(MainScreen* screen) const { return screen->homePage(); }

    // The column's sections in order, named by their role.
    static QStringList order(MainHomeScreen* page)
    {
        // Maps each section object to its role, so the column's children can be compared as plain
        // words. A child that is none of these comes out as "?" and fails the comparison.
        const QHash<const DisplayObject*, QString> names{
            {page->newsSection(), "news"},         {page->loyaltySection(), "myLoyalties"},
            {page->presentsSection(), "presents"}, {page->firstPresentSection(), "firstPresent"},
            {page->menuSection(), "menu"},         {page->shareSection(), "share"},
            {page->authSection(), "auth"},         {page->birthdaySection(), "birthday"}};
        QStringList roles;
        // Walks the children whether they are visible or not, so a hidden section still has its
        // place in the result.
        for (int i = 0; i < page->column()->numChildren(); ++i)
            roles.append(names.value(page->column()->childAt(i), "?"));
        return roles;
    }

    testkit::HandClock clock;
};

TEST_F(MainHomeScreenTest, TheLoginSectionsFollowTheGuestAndTheSettings)
{
    struct Row
    {
        const char* what;
        bool signedIn;
        bool loginEnabled;
        QString birthday;
        bool presentTaken;
        double points;
        // auth, birthday, myLoyalties, firstPresent, share
        QList<bool> shown;
    };
    // The all-zero date means that no birthday is known, just as the empty string in the table
    // does.
    const QString zero = "0000-00-00 00:00:00";
    const QString set = "1990-05-17 00:00:00";
    // The first present needs enough points for the cheapest one and must not be taken: 150 points
    // against a price of 150 show it, 100 hide it. Switching the login off removes the sign-in
    // section for a guest but leaves the signed-in sections alone.
    const QList<Row> table{
        {"guest", false, true, zero, false, 150, {true, false, false, false, false}},
        {"guest, login off", false, false, zero, false, 150, {false, false, false, false, false}},
        {"signed in, no birthday, enough points",
         true,
         true,
         zero,
         false,
         150,
         {false, true, true, true, true}},
        {"an empty birthday is none", true, true, "", false, 150, {false, true, true, true, true}},
        {"birthday known, too few points", true, true, set, false, 100, {false, false, true, false, true}},
        {"first present taken", true, true, set, true, 150, {false, false, true, false, true}},
        {"signed in, login off", true, false, set, false, 150, {false, false, true, true, true}},
    };
    for (const Row& row : table) {
        // The cheapest present costs 150.
        loadMenu("home-a", both(element("901", {{"lPrice", 150}}),
                                setting("MODE_OVENLARK_CLUB_AUTH_ENABLED", row.loginEnabled ? "Y" : "N")));
        // The rows share one fixture, so the user left by the previous row has to go before this
        // row's is set up.
        app::User::reset();
        if (row.signedIn)
            signIn(row.points, row.birthday);
        app::User::setDisablePresent1(row.presentTaken);
        MainScreen* screen = showMain();
        // A section on its way out still counts as shown while it shrinks, so the flags are read
        // after the resize has ended.
        clock.advance(MainHomeScreen::RESIZE_SECONDS + 0.05);
        MainHomeScreen* page = home(screen);
        const QList<bool> seen{shown(page->authSection()), shown(page->birthdaySection()),
                               shown(page->loyaltySection()), shown(page->firstPresentSection()),
                               shown(page->shareSection())};
        EXPECT_EQ(seen, row.shown) << row.what;
        // Takes this row's main screen down before the next one is built from other data.
        leave(screen);
    }
}

TEST_F(MainHomeScreenTest, AKnownBirthdayShrinksItsBannerAwayWhileTheColumnCloses)
{
    loadMenu();
    signIn(0, "0000-00-00 00:00:00");
    MainScreen* screen = showMain();
    clock.advance(0.5);
    MainHomeScreen* page = home(screen);
    DisplayObject* banner = page->birthdaySection();
    DisplayObject* next = page->presentsSection();
    ASSERT_TRUE(shown(banner));
    // Positions and heights are valid only after a layout, hence a validate before each
    // measurement.
    page->column()->validate();
    const qreal before = next->y();
    const qreal full = banner->height();

    // The user is changed behind the page's back; the commit below makes the page notice it.
    app::User::client().birthday = "1990-05-17 00:00:00";
    screen->commitData();
    // Half the resize time catches the banner in between: still in the layout, with a scale
    // between SHRUNK_SCALE and 1.
    clock.advance(MainHomeScreen::RESIZE_SECONDS / 2);
    page->column()->validate();
    EXPECT_TRUE(shown(banner)) << "still shrinking";
    EXPECT_LT(banner->scaleY(), 1);
    EXPECT_GT(banner->scaleY(), MainHomeScreen::SHRUNK_SCALE);
    // With a banner 100 high and a scale of 0.6, the next section has moved up by 100 * (1 - 0.6)
    // = 40.
    EXPECT_DOUBLE_EQ(next->y(), before - full * (1 - banner->scaleY()))
        << "the column counts the banner at its scaled height";

    clock.advance(MainHomeScreen::RESIZE_SECONDS);
    page->column()->validate();
    EXPECT_FALSE(shown(banner));
    // Once the banner leaves the layout its gap goes too, so the total move is the full height
    // plus one GAP.
    EXPECT_DOUBLE_EQ(next->y(), before - full - MainHomeScreen::GAP);
}

TEST_F(MainHomeScreenTest, TheColumnStandsInTheListedOrder)
{
    const auto entry = [](const QString& type, const QString& title = QString()) {
        return QJsonObject{{"id", type}, {"title", title}};
    };
    // Qt's toArray() and toObject() return copies, so each changed item is put back into the array
    // and the array back into the data.
    const auto noHomeNews = [](QJsonObject& data) {
        QJsonArray news = data["news"].toArray();
        for (qsizetype i = 0; i < news.size(); ++i) {
            QJsonObject item = news[i].toObject();
            item.insert("showOnMainPage", "N");
            news[i] = item;
        }
        data.insert("news", news);
    };
    struct Row
    {
        const char* what;
        Edit edit;
        QStringList order;
    };
    // The order is that of the last listing: presents, menu, presents gives menu, presents. The
    // menu is added at the end when the list lacks it, and it stands alone when there is no list.
    const QList<Row> table{
        {"menu listed first, no news for the home page",
         both(mainContent({entry("menu"), entry("news")}), noHomeNews),
         {"menu", "news"}},
        {"menu not listed: last", mainContent({entry("news"), entry("auth")}), {"news", "auth", "menu"}},
        {"a type listed twice stands at its last place",
         mainContent(
             {entry("presents", "home_presents"), entry("menu"), entry("presents", "home_presents_again")}),
         {"menu", "presents"}},
        {"an unknown type adds nothing", mainContent({entry("stories"), entry("menu")}), {"menu"}},
        {"no list at all", [](QJsonObject& data) { data.remove("mainContent"); }, {"menu"}},
        {"the demo list",
         {},
         {"news", "auth", "myLoyalties", "firstPresent", "menu", "share", "birthday", "presents"}},
    };
    for (const Row& row : table) {
        loadMenu("home-a", row.edit);
        MainScreen* screen = showMain();
        EXPECT_EQ(order(home(screen)), row.order) << row.what;
        leave(screen);
    }

    loadMenu("home-a", both(mainContent({entry("menu"), entry("news")}), noHomeNews));
    MainScreen* screen = showMain();
    MainHomeScreen* page = home(screen);
    // The news section keeps its place among the children here, as the first row of the table
    // shows, but it is left out of the layout.
    EXPECT_FALSE(shown(page->newsSection())) << "the carousel takes no room without news";
    page->column()->validate();
    // The first section laid out starts one GAP below the column's top.
    EXPECT_EQ(page->menuSection()->y(), MainHomeScreen::GAP) << "the grid comes first";
    leave(screen);

    loadMenu("home-a", mainContent({entry("presents", "home_presents"), entry("menu"),
                                    entry("presents", "home_presents_again")}));
    screen = showMain();
    // A type listed twice is a single section, and the later entry decides its title as well as
    // its place.
    EXPECT_EQ(home(screen)->presentsSection()->title()->text(), "Gifts for you")
        << "the last listing's title";
}

TEST_F(MainHomeScreenTest, ThePlaceAndTheBannersComeBackOnceAfterTheReturn)
{
    loadMenu();
    MainScreen* screen = showMain();
    home(screen)->column()->validate();
    home(screen)->column()->setVerticalScrollPosition(300);
    platform::ScreenProperties kept = leave(screen);
    const QVariantMap entry = kept->value(app::Screens::MAIN_HOME).toMap();
    // Leaving writes the scroll position and the state of both banners. The user is a guest, so
    // the sign-in banner is recorded as visible and the birthday banner as not.
    EXPECT_EQ(entry.value("verticalScrollPosition"), 300.0);
    EXPECT_EQ(entry.value("registerIsVisible"), true);
    EXPECT_EQ(entry.value("birthdayPresentIsVisible"), false);

    // As if the guest had left with the sign-in banner gone and the birthday banner shown.
    kept->insert(app::Screens::MAIN_HOME,
                 QVariantMap{{"verticalScrollPosition", 300.0}, {"birthdayPresentIsVisible", true}});
    // The entry built above has no registerIsVisible. The restore still hides the sign-in banner,
    // so a missing flag counts as false.
    screen = showMain(kept);
    MainHomeScreen* page = home(screen);
    EXPECT_TRUE(page->isRestorePending());
    EXPECT_EQ(page->column()->verticalScrollPosition(), 0);
    EXPECT_TRUE(shown(page->authSection())) << "the login rules first";
    // Until the restore time has passed, the page stands at 0 under the login rules; then the
    // position and the banners change together.
    clock.advance(MainHomeScreen::RESTORE_SECONDS + 0.02);
    EXPECT_EQ(page->column()->verticalScrollPosition(), 300);
    EXPECT_FALSE(shown(page->authSection()));
    EXPECT_TRUE(shown(page->birthdaySection()));
    EXPECT_FALSE(kept->contains(app::Screens::MAIN_HOME)) << "restored once";
    // For a guest the login rules hide the birthday banner when the page is built. That hide runs
    // longer than the wait for the restore, so its end comes after the banner was shown again.
    clock.advance(MainHomeScreen::RESIZE_SECONDS);
    EXPECT_FALSE(shown(page->birthdaySection())) << "a hide that ends after the restore still hides";
    EXPECT_EQ(page->column()->verticalScrollPosition(), 300);

    page->column()->setVerticalScrollPosition(120);
    // The entry is gone from the kept map, so this commit applies the login rules alone: a guest
    // gets the sign-in section back and the position stays at 120.
    screen->commitData();
    clock.advance(0.5);
    EXPECT_FALSE(page->isRestorePending());
    EXPECT_EQ(page->column()->verticalScrollPosition(), 120) << "a later commit restores nothing";
    EXPECT_TRUE(shown(page->authSection())) << "and the banners follow the login rules";
}

TEST_F(MainHomeScreenTest, TheCartsMenuEndsAtTheGridNotAtTheKeptPlace)
{
    loadMenu();
    // The main screen opens on the news tab while the home page still has a kept position of 40 to
    // restore.
    const auto kept = std::make_shared<QVariantMap>(
        QVariantMap{{app::Screens::MAIN, QVariantMap{{"currentPageIndex", MainScreen::NEWS}}},
                    {app::Screens::MAIN_HOME, QVariantMap{{"verticalScrollPosition", 40.0}}}});
    MainScreen* screen = showMain(kept);
    EXPECT_EQ(screen->currentPageIndex(), MainScreen::NEWS);
    screen->setCurrentPageIndex(MainScreen::HOME);
    // Asked for without moving the clock after the tab change, so the scroll to the menu meets a
    // restore that is still waiting.
    screen->scrollToMenu();
    // Long enough for the restore and the scroll one after the other, whichever way they overlap.
    clock.advance(MainHomeScreen::RESTORE_SECONDS + MainHomeScreen::SCROLL_SECONDS + 0.05);
    MainHomeScreen* page = home(screen);
    EXPECT_EQ(screen->currentPageIndex(), MainScreen::HOME);
    // The grid must lie below 40, or ending at the kept place could pass for ending at the grid.
    EXPECT_GT(page->menuSection()->y(), 40);
    EXPECT_EQ(page->column()->verticalScrollPosition(), page->menuSection()->y());

    // Already on the home tab with nothing kept: straight to the grid, as far as the column goes.
    page->column()->setVerticalScrollPosition(0);
    screen->scrollToMenu();
    clock.advance(MainHomeScreen::SCROLL_SECONDS + 0.02);
    // The column can't scroll past its end, so a grid close to the bottom is reached only as far
    // as the maximum position.
    EXPECT_EQ(page->column()->verticalScrollPosition(),
              std::min(page->menuSection()->y(), page->column()->maxVerticalScrollPosition()));
}

} // namespace
