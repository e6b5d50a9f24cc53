#include "controls/screens/MainScreen.h"

#include "../HomeFixture.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/CacheManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/fragments/MainHomeFragment.h"
#include "controls/fragments/MainHomeLoyaltyFragment.h"
#include "controls/fragments/MainHomeMenuFragment.h"
#include "controls/screens/MainHomeScreen.h"
#include "controls/screens/MainTabPage.h"
#include "data/Cart.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TabNavigator.h"
#include "platform/toolkit/ToggleButton.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>

namespace {

using app::MainHomeScreen;
using app::MainScreen;
using app::Screens;

class MainScreenTest : public HomeFixture
{
protected:
    MainScreen* show(const QString& folder = QStringLiteral("home-a"),
                     const platform::ScreenProperties& kept = {})
    {
        loadMenu(folder);
        MainScreen* screen = showMain(kept);
        // The theme adds the underline a moment after the bar is made.
        clock.advance(0.1);
        return screen;
    }

    static std::string shownPage(MainScreen* screen)
    {
        return screen->navigator()->activePageId().toStdString();
    }

    static QStringList labels(MainScreen* screen)
    {
        QStringList texts;
        for (int i = 0; i < screen->tabBar()->numTabs(); ++i)
            texts.append(screen->tabBar()->tabAt(i)->label());
        return texts;
    }

    static qreal underlineX(MainScreen* screen)
    {
        auto* border = qobject_cast<platform::Image*>(
            screen->tabBar()->childByName(app::TabBarSelectionAnimationManager::BORDER_NAME));
        return border ? border->x() : -1;
    }

    void tapTab(MainScreen* screen, int index)
    {
        testkit::tap(screen->tabBar()->tabAt(index));
        clock.advance(0.5);
    }

    // Taps something on the home column, scrolled to the top of the view first.
    void tapSection(MainScreen* screen, platform::DisplayObject* object)
    {
        platform::ScrollContainer* column = screen->homePage()->column();
        column->validate();
        column->setVerticalScrollPosition(column->verticalScrollPosition() +
                                          object->mapToItem(column, QPointF()).y());
        kit->stage.validate();
        testkit::tap(object);
    }

    // Every picture of the home page that can come has come.
    static bool waitForPictures(MainScreen* screen)
    {
        const QList<app::CachedPicture*> pictures = below<app::CachedPicture>(screen->homePage());
        return testkit::waitUntil([&pictures] {
            return std::all_of(pictures.begin(), pictures.end(), [](app::CachedPicture* picture) {
                return picture->hasPicture() || picture->model().source.isEmpty() ||
                       picture->model().source.endsWith("home/missing.png");
            });
        });
    }

    static QString price(MainScreen* screen)
    {
        for (platform::Label* label : below<platform::Label>(screen))
            if (label->hasStyleName(app::AppTheme::STYLE_LABEL_APPBAR_PRICE))
                return label->text();
        return "no price label";
    }

    testkit::HandClock clock;
};

TEST_F(MainScreenTest, FourTabsWithLoyaltyAndLoginElseThree)
{
    MainScreen* four = show("home-a");
    EXPECT_EQ(four->tabCount(), 4);
    EXPECT_EQ(labels(four), (QStringList{"Home", "About us", "News", "Rewards"}));
    EXPECT_EQ(four->navigator()->pageIds(), (QStringList{Screens::MAIN_HOME, Screens::MAIN_ABOUT,
                                                         Screens::MAIN_NEWS, Screens::MAIN_LOYALTY}));
    ASSERT_TRUE(waitForPictures(four));
    kit->stage.validate();
    kit->stage.savePng("main-screen-signed-out");
    leave(four);

    MainScreen* three = show("home-c");
    EXPECT_EQ(three->tabCount(), 3);
    EXPECT_EQ(labels(three), (QStringList{"Home", "About us", "News"}));
    ASSERT_TRUE(waitForPictures(three));
    kit->stage.validate();
    kit->stage.savePng("main-screen-three-tabs");
}

TEST_F(MainScreenTest, AnIndexGivenBeforeTheBuildIsKeptWhenItsTabExists)
{
    struct Row
    {
        const char* folder;
        int given;
        int tab;
    };
    for (const Row& row : {Row{"home-a", MainScreen::LOYALTY, MainScreen::LOYALTY},
                           Row{"home-c", MainScreen::LOYALTY, MainScreen::HOME},
                           Row{"home-c", MainScreen::NEWS, MainScreen::NEWS}}) {
        loadMenu(row.folder);
        auto* screen = new MainScreen;
        screen->setCurrentPageIndex(row.given);
        screen->setSize(kit->stage.stage().width(), kit->stage.stage().height());
        kit->show(screen);
        clock.advance(0.1);
        EXPECT_EQ(screen->currentPageIndex(), row.tab) << row.folder << " " << row.given;
        EXPECT_EQ(shownPage(screen), screen->navigator()->pageIds().at(row.tab).toStdString()) << row.folder;
        leave(screen);
    }
}

TEST_F(MainScreenTest, TheUnderlineFollowsTapsAndSwipes)
{
    struct Row
    {
        const char* folder;
        qreal third;
    };
    for (const Row& row : {Row{"home-a", 180}, Row{"home-c", 240}}) {
        MainScreen* screen = show(row.folder);
        EXPECT_EQ(underlineX(screen), 0) << row.folder;
        tapTab(screen, 2);
        EXPECT_EQ(screen->currentPageIndex(), 2) << row.folder;
        EXPECT_EQ(shownPage(screen), Screens::MAIN_NEWS.toStdString()) << row.folder;
        EXPECT_NEAR(underlineX(screen), row.third, 1e-9) << row.folder;
        leave(screen);
    }

    MainScreen* screen = show("home-a");
    tapTab(screen, 1);
    platform::Stage& stage = kit->stage.stage();
    testkit::press(stage, {300, 400});
    for (int step = 1; step <= 9; ++step)
        testkit::move(stage, {300.0 - 10 * step, 400});
    clock.advance(MainScreen::SWIPE_UNDERLINE_SECONDS + 0.05);
    EXPECT_NEAR(underlineX(screen), (360 + 90) / 4.0, 1e-9) << "a quarter of the pages' movement";
    EXPECT_EQ(screen->currentPageIndex(), 1) << "the swipe has not ended";
    // On past half the width: the next page.
    testkit::move(stage, {100, 400});
    testkit::release(stage, {100, 400});
    clock.advance(1);
    EXPECT_EQ(screen->currentPageIndex(), 2);
    EXPECT_EQ(shownPage(screen), Screens::MAIN_NEWS.toStdString());
    EXPECT_NEAR(underlineX(screen), 180, 1e-9);

    // A drag that goes back ends the swipe as well: taps on the tabs move the screen again.
    testkit::drag(stage, {100, 400}, {30, 0}, 3);
    clock.advance(1);
    EXPECT_EQ(screen->currentPageIndex(), 2);
    EXPECT_EQ(shownPage(screen), Screens::MAIN_NEWS.toStdString());
    tapTab(screen, 0);
    EXPECT_EQ(screen->currentPageIndex(), 0);
    EXPECT_EQ(shownPage(screen), Screens::MAIN_HOME.toStdString());
    EXPECT_NEAR(underlineX(screen), 0, 1e-9);
}

TEST_F(MainScreenTest, TheTabComesBackOnceAndLaterCommitsKeepTheGuestsTab)
{
    // What the guest did, and the tab expected then and after a later data commit.
    const auto leftOnNews = [this] {
        MainScreen* first = show();
        tapTab(first, MainScreen::NEWS);
        return show("home-a", leave(first));
    };
    struct Row
    {
        const char* what;
        std::function<MainScreen*()> steps;
        int tab;
    };
    const QList<Row> table{
        {"after loading", [this] { return show(); }, MainScreen::HOME},
        {"back from a push made on the news tab", leftOnNews, MainScreen::NEWS},
        {"back from a push made on the home tab", [this] { return show("home-a", leave(show())); },
         MainScreen::HOME},
        {"back on news, then a tap on Home",
         [this, leftOnNews] {
             MainScreen* screen = leftOnNews();
             tapTab(screen, MainScreen::HOME);
             return screen;
         },
         MainScreen::HOME},
        {"the drawer's HOME over a kept news tab",
         [leftOnNews] {
             MainScreen* screen = leftOnNews();
             screen->setCurrentPageIndex(MainScreen::HOME);
             return screen;
         },
         MainScreen::HOME},
        {"the cart's menu over a kept news tab",
         [this, leftOnNews] {
             MainScreen* screen = leftOnNews();
             screen->setCurrentPageIndex(MainScreen::HOME);
             screen->scrollToMenu();
             clock.advance(0.3);
             MainHomeScreen* home = screen->homePage();
             EXPECT_EQ(home->column()->verticalScrollPosition(),
                       std::min(home->menuSection()->y(), home->column()->maxVerticalScrollPosition()))
                 << "scrolled to the grid";
             return screen;
         },
         MainScreen::HOME},
    };
    for (const Row& row : table) {
        MainScreen* screen = row.steps();
        EXPECT_EQ(screen->currentPageIndex(), row.tab) << row.what;
        EXPECT_EQ(shownPage(screen), screen->navigator()->pageIds().at(row.tab).toStdString()) << row.what;
        // A profile answer or a city change.
        screen->commitData();
        clock.advance(0.5);
        EXPECT_EQ(screen->currentPageIndex(), row.tab) << row.what << ", after a later commit";
        EXPECT_EQ(shownPage(screen), screen->navigator()->pageIds().at(row.tab).toStdString()) << row.what;
        leave(screen);
    }
}

TEST_F(MainScreenTest, ShareAndBonusFromTheHomePageOpenTheLoyaltyTabOrStay)
{
    signIn(500);
    // A history is held, so the loyalty page that comes into view asks for none.
    app::User::setLoyaltyHistory(QJsonArray{QJsonObject{{"id", 1}}});
    // The share banner, or the loyalty card's button.
    const std::function<platform::DisplayObject*(MainHomeScreen*)> senders[] = {
        [](MainHomeScreen* home) -> platform::DisplayObject* { return home->shareSection(); },
        [](MainHomeScreen* home) -> platform::DisplayObject* { return home->loyaltySection()->button(); }};
    for (const auto& sender : senders) {
        MainScreen* screen = show("home-a");
        tapSection(screen, sender(screen->homePage()));
        EXPECT_TRUE(kit->events.isEmpty()) << "consumed";
        EXPECT_EQ(screen->currentPageIndex(), MainScreen::LOYALTY);
        EXPECT_EQ(shownPage(screen), Screens::MAIN_LOYALTY.toStdString());
        EXPECT_NEAR(underlineX(screen), 270, 1e-9) << "at once";
        clock.advance(0.5);
        EXPECT_NEAR(underlineX(screen), 270, 1e-9);
        // The loyalty page's restore step took the entry that was made for it.
        EXPECT_TRUE(screen->restoredProperties()->contains(Screens::MAIN_LOYALTY));
        leave(screen);

        screen = show("home-c");
        tapSection(screen, sender(screen->homePage()));
        EXPECT_TRUE(kit->events.isEmpty()) << "nothing sent with three tabs";
        EXPECT_EQ(screen->currentPageIndex(), MainScreen::HOME);
        EXPECT_EQ(underlineX(screen), 0);
        leave(screen);
    }

    // From the loyalty page itself the event goes on.
    MainScreen* screen = show("home-a");
    screen->setCurrentPageIndex(MainScreen::LOYALTY);
    screen->navigator()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                           QVariantMap{{"operation", "SHARE"}, {"socialNetwork", "vk"}});
    ASSERT_EQ(kit->events.size(), 1);
    EXPECT_EQ(kit->events.last(),
              (QVariantMap{{"screen", "mainScreen"}, {"operation", "SHARE"}, {"socialNetwork", "vk"}}));
}

TEST_F(MainScreenTest, PageEventsGoOnUnderTheScreensId)
{
    MainScreen* screen = show();
    MainHomeScreen* home = screen->homePage();
    platform::List* grid = home->menuSection()->grid();
    grid->validate();
    tapSection(screen, home->menuSection());
    kit->events.clear();
    kit->stage.validate();
    testkit::tap(grid->rendererAt(1));
    ASSERT_EQ(kit->events.size(), 1);
    const QVariantMap sent = kit->events.first();
    EXPECT_EQ(sent.value("screen"), "mainScreen");
    EXPECT_EQ(sent.value("operation"), "open");
    const QVariantMap item = sent.value("item").toMap();
    EXPECT_EQ(item.value("id"), "20");
    EXPECT_EQ(item.value("ELEMENT_TYPE"), 1);

    kit->events.clear();
    tapSection(screen, home->authSection());
    ASSERT_EQ(kit->events.size(), 1);
    EXPECT_EQ(kit->events.first(), (QVariantMap{{"screen", "mainScreen"},
                                                {"operation", "LOGIN"},
                                                {"title", "Sign in and collect points"},
                                                {"preview", "i_auth"}}));
}

TEST_F(MainScreenTest, AnswersReachOnlyTheHomeAndLoyaltyPages)
{
    signIn(100);
    MainScreen* screen = show();
    const auto balance = [screen] { return screen->homePage()->loyaltySection()->balance()->text(); };
    const auto transactionsAnswer = [] {
        common::ApiEvent event;
        event.type = common::ApiEvent::SUCCESS;
        event.resultCode = "loc_200";
        event.request = common::RequestModel::create(app::ApiController::LOYALTY,
                                                     app::ApiMethod::GET_TRANSACTIONS, {}, true);
        return event;
    };
    EXPECT_EQ(balance(), "100");
    app::User::client().loyalties = 1250;
    for (int tab : {MainScreen::ABOUT, MainScreen::NEWS}) {
        tapTab(screen, tab);
        screen->api_eventHandler(transactionsAnswer());
        EXPECT_EQ(balance(), "100") << "tab " << tab;
    }
    tapTab(screen, MainScreen::HOME);
    EXPECT_EQ(balance(), "1250") << "shown again as the page came back";
    app::User::client().loyalties = 40;
    common::ApiEvent withoutRequest = transactionsAnswer();
    withoutRequest.request.reset();
    screen->api_eventHandler(withoutRequest);
    EXPECT_EQ(balance(), "1250") << "an answer without its request is no answer";
    screen->api_eventHandler(transactionsAnswer());
    EXPECT_EQ(balance(), "40");
}

TEST_F(MainScreenTest, TheAppBarShowsTheCartTotal)
{
    struct Row
    {
        double price;
        QString shown;
    };
    for (const Row& row : {Row{0, ""}, Row{12.5, "12.50rub"}, Row{450, "450rub"}}) {
        loadMenu("home-a", element("101", {{"price", row.price}}));
        app::Cart::reset();
        if (row.price > 0)
            app::Cart::setProduct(
                app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", row.price}}));
        MainScreen* screen = showMain();
        EXPECT_EQ(price(screen), row.shown);
        leave(screen);
    }
}

TEST_F(MainScreenTest, LeavingFreesEveryTextureThePicturesMade)
{
    const int before = platform::Texture::liveCount();
    signIn(1000, "0000-00-00 00:00:00");
    MainScreen* screen = show();
    ASSERT_TRUE(waitForPictures(screen));
    clock.advance(0.5);
    kit->stage.savePng("main-screen-signed-in");
    ASSERT_GT(platform::Texture::liveCount(), before + 8) << "banners, tiles and presents show pictures";
    leave(screen);
    // The loyalty card's picture belongs to the shared texture cache.
    common::CacheManager::textureCache().clear();
    EXPECT_EQ(platform::Texture::liveCount(), before);
}

} // namespace
