/*
 * Checks what the navigation drawer's items do to the screen stack, the stored state, the pop-ups
 * and the links leaving the app. Events reach the dispatcher in two ways: tapItem() opens the
 * drawer with the menu key and taps a row built from the current data, while other tests dispatch
 * the event on the drawer itself and need no row. Owner data has to be set before the drawer is
 * opened. Links end in a list that grows during a test, so loops that count them clear it first.
 */
#include "app/DispatchFixture.h"
#include "controls/screens/ProfileScreen.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/DefaultDrawerRenderer.h"
#include "controls/drawers/NavigationDrawer.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/popups/StartNotifications.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/device/LinkOpener.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Drawers.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

using app::NavigationDrawer;
using app::Operations;
using app::Place;
using app::Screens;
using app::User;
using platform::LinkOpener;

namespace {

// The app at its main screen, with the owner's contacts and drawer links set as its menu data
// would bring them, and every link that would leave the app caught.
class DrawerActionsTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        // The opener is static and captures this, so it must not outlive the fixture. Returning
        // true reports the link as opened, and the encoded form gives the comparisons one spelling
        // for each address.
        LinkOpener::setOpener([this](const QUrl& url) {
            opened.append(url.toString(QUrl::FullyEncoded));
            return true;
        });
    }
    void TearDown() override
    {
        // Reset comes before the base teardown, so that a link opened while the app is taken apart
        // does not reach this object.
        LinkOpener::reset();
        DispatchFixture::TearDown();
    }

    // Starts from the current data and replaces three keys, leaving others such as the cities
    // alone. An omitted argument empties its key, so a second call does not add to the franchises
    // or links of the first.
    void giveOwner(const QJsonObject& about, const QJsonArray& franchises = {}, const QJsonArray& links = {})
    {
        QJsonObject data = Place::data();
        data.insert("about", about);
        data.insert("franchises", QJsonObject{{"items", franchises}});
        data.insert("content", QJsonObject{{"navigationDrawer", QJsonObject{{"childrens", links}}}});
        Place::setData(data);
    }

    NavigationDrawer* drawer() const { return main->dispatch().navigationDrawer(); }
    // The cast yields null unless the drawer's parent is a Drawers object, and callers use the
    // result unchecked, so the drawer must be in place by then.
    platform::Drawers* drawers() const { return qobject_cast<platform::Drawers*>(drawer()->parentObject()); }

    // The app bar's menu button of the active screen, pressed as the device's menu key.
    void openDrawer()
    {
        // The check lets this helper run when there is no probe to configure; the last test
        // registers a real profile screen in place of one.
        if (ProbeScreen* screen = probe())
            screen->enableAppbarButtons({Operations::MENU});
        // Layout is brought up to date before the key press and again once the drawer is open, so
        // that its rows can be found and tapped. A failed ASSERT in this helper returns from the
        // helper alone, not from the test that called it.
        stage.validate();
        ASSERT_TRUE(testkit::pressMenu(stage.stage()));
        advance(0.5);
        ASSERT_TRUE(drawers()->isLeftDrawerOpen());
        stage.validate();
    }

    // Opens the drawer and taps its item of the operation; false when it has none.
    bool tapItem(const QString& operation)
    {
        openDrawer();
        platform::GroupedList* list = drawer()->list();
        for (int group = 0; group < list->groupCount(); ++group) {
            for (int index = 0; index < list->groupItems(group).size(); ++index) {
                // An item that is not a map converts to an empty one and is passed over. The first
                // match wins, so a second item with the same operation would not be tapped.
                if (list->itemAt(group, index).toMap().value("operation") != operation)
                    continue;
                // itemRow() turns the group and index into one row number. The row is scrolled
                // into view and laid out before its renderer is fetched, so that the tap lands on
                // something on display.
                list->scrollToRow(list->itemRow(group, index));
                stage.validate();
                testkit::tap(list->rendererAt(list->itemRow(group, index)));
                advance(0.5);
                return true;
            }
        }
        // With no match the drawer would stay open; closing it lets the next call start from a
        // closed one.
        drawers()->setLeftDrawerOpen(false, false);
        return false;
    }

    QStringList opened;
};

const QJsonObject CONTACTS{{"phone", "+7 (912) 000-11-22"}, {"email", "hello@ovenlark.example"}};

} // namespace

TEST_F(DrawerActionsTest, TheMenuButtonFillsTheDrawerForTheActiveScreenAndItsCallDialsOnlyTheDigits)
{
    startAtMain();
    giveOwner(CONTACTS);
    openDrawer();
    // There are no franchises or links in this data, so the three groups come from the contacts
    // and the fixed items.
    EXPECT_EQ(drawer()->list()->groupCount(), 3) << "navigation, contacts, about";
    // tapItem() opens the drawer by itself, so it is closed here first.
    drawers()->setLeftDrawerOpen(false, false);

    ASSERT_TRUE(tapItem(Operations::CALL));
    // Spaces, brackets and hyphens go, while the leading plus stays: "+7 (912) 000-11-22" becomes
    // "+79120001122".
    EXPECT_EQ(opened, QStringList{"tel:+79120001122"});
    EXPECT_FALSE(drawers()->isLeftDrawerOpen()) << "a tap closes the drawer";

    ASSERT_TRUE(tapItem(Operations::EMAIL));
    EXPECT_EQ(opened.last(), "mailto:hello@ovenlark.example");
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
}

TEST_F(DrawerActionsTest, AddressesFromTheDataLeaveTheAppOnlyAsWebPages)
{
    // Each row holds the field in the owner's data, the operation of its drawer item and whether a
    // link is expected to go out.
    const QList<std::tuple<QString, QString, bool>> rows{{"site", Operations::SITE, false},
                                                         {"vk", Operations::SOCIALS_VK, true},
                                                         {"ok", Operations::SOCIALS_OK, false},
                                                         {"fb", Operations::SOCIALS_FB, false},
                                                         {"instagram", Operations::SOCIALS_INSTAGRAM, true}};
    startAtMain();
    // The https and http addresses are opened; the file, intent and javascript ones are not. Their
    // items are still in the drawer and can be tapped, so the address is judged after the tap and
    // not when the list is filled.
    giveOwner({{"site", "file:///etc/passwd"},
               {"vk", "https://vk.com/ovenlark"},
               {"ok", "intent://ok.ru#Intent;end"},
               {"fb", "javascript:alert(1)"},
               {"instagram", "http://instagram.com/ovenlark"},
               {"email", "hello@ovenlark.example?cc=all@else.example"}});
    for (const auto& [field, operation, goesOut] : rows) {
        opened.clear();
        ASSERT_TRUE(tapItem(operation)) << operation.toStdString();
        EXPECT_EQ(opened.size(), goesOut ? 1 : 0) << operation.toStdString();
        if (goesOut) {
            // An accepted address goes out exactly as it stands in the data.
            EXPECT_EQ(opened.first(), Place::data()["about"][field].toString());
        }
    }
    opened.clear();
    // The address with "?cc=" is dropped as a whole; it is not cut down to the part before the
    // question mark.
    ASSERT_TRUE(tapItem(Operations::EMAIL));
    EXPECT_TRUE(opened.isEmpty()) << "nothing rides along in a mail link";
}

TEST_F(DrawerActionsTest, OneFranchiseOpensItsPageAndSeveralAreChosenInASearchDrawer)
{
    startAtMain();
    // A single franchise gets no chooser, and its file address is not opened either, so the tap
    // has no visible result.
    giveOwner(CONTACTS, {QJsonObject{{"name", "North"}, {"source", "file:///data/north"}}});
    ASSERT_TRUE(tapItem(Operations::FRANCHISE));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(popUps<app::SearchDrawer>().isEmpty());

    // This replaces the single franchise, so the chooser must list two entries and not three.
    giveOwner(CONTACTS, {QJsonObject{{"name", "North"}, {"source", "https://north.example"}},
                         QJsonObject{{"name", "South"}, {"source", "https://south.example"}}});
    ASSERT_TRUE(tapItem(Operations::FRANCHISE));
    ASSERT_EQ(popUps<app::SearchDrawer>().size(), 1);
    app::SearchDrawer* choice = popUps<app::SearchDrawer>().first();
    EXPECT_EQ(choice->titleLabel()->text(),
              common::LocaleManager::getTranslate("DRAWER_CHOICE_TITLE_FRANCHISES"));
    stage.validate();
    ASSERT_EQ(choice->shownEntries().size(), 2);
    // Row 1 is South, the second entry. Its link goes out within the tap, whereas the chooser
    // needs the following half second to disappear.
    testkit::tap(choice->list()->rendererAt(1));
    EXPECT_EQ(opened, QStringList{"https://south.example"});
    advance(0.5);
    EXPECT_TRUE(popUps<app::SearchDrawer>().isEmpty());
}

TEST_F(DrawerActionsTest, AnInformationLinkOpensItsWebPageInTheAppAndNoOtherAddress)
{
    startAtMain();
    const QJsonObject page{{"type", "link"}, {"title", "drawer_blog"}, {"source", "https://blog.example"}};
    QJsonObject local = page;
    local.insert("source", "file:///sdcard/blog.html");
    // Of the three entries the "news" one gets no item. The other two keep their order, so
    // links.at(0) is the local file and links.at(1) the web page.
    giveOwner({}, {}, {QJsonObject{{"type", "news"}}, local, page});

    openDrawer();
    // The links are in the last group, which is found by counting because the number of groups
    // before it depends on the owner's data.
    const QVariantList links = drawer()->list()->groupItems(drawer()->list()->groupCount() - 1);
    ASSERT_EQ(links.size(), 2);
    drawers()->setLeftDrawerOpen(false, false);
    // The item is sent back exactly as the drawer built it, so the test covers both the building
    // of the item and its handling.
    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false, links.at(0));
    advance(0.5);
    EXPECT_EQ(stack(), QStringList{Screens::MAIN}) << "a local file is refused";

    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false, links.at(1));
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    EXPECT_EQ(probe()->data().toMap(),
              (QVariantMap{{"title", "drawer_blog"}, {"url", "https://blog.example"}}));
    // The page is shown by the browser screen inside the app, so nothing may reach the link
    // opener.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DrawerActionsTest, TheProfileItemsPushOneProfileOnTheirTabOrOnlySwitchTheTab)
{
    startAtMain();
    // The profile starts below the cart, giving main, profile, cart. The first item must therefore
    // remove the old profile and push a new one on top; in the later rounds the profile is already
    // active and only its tab may change.
    open(Screens::PROFILE);
    open(Screens::CART);
    // The tabs are visited as 1, 3, 2, 0, so each round needs a real change, and the final 0
    // cannot pass merely as a starting value.
    const QList<std::pair<QString, int>> tabs{{Operations::ORDERS, 1},
                                              {Operations::FAVORITES, 3},
                                              {Operations::ADDRESS, 2},
                                              {Operations::PROFILE, 0}};
    for (const auto& [operation, tab] : tabs) {
        main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                                               QVariantMap{{"operation", operation}});
        ASSERT_TRUE(waitForScreen(Screens::PROFILE));
        EXPECT_EQ(probe()->tab, tab) << operation.toStdString();
        EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::PROFILE}))
            << "the older profile has gone";
    }
}

TEST_F(DrawerActionsTest, TheCartItemPushesACartAlsoOverACartButNotDuringATransition)
{
    startAtMain();
    app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 0}, {"price", 450}}));
    // Shows that the cart itself keeps a line of amount 0, so its absence later is the work of the
    // cart item.
    ASSERT_EQ(app::Cart::productList().size(), 1);
    const QVariantMap cart{{"operation", Operations::CART}};
    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false, cart);
    EXPECT_TRUE(main->navigator()->isTransitionActive());
    // Sent while the first push is still running. The stack below holds one cart, so this event is
    // dropped and not kept for later.
    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false, cart);
    ASSERT_TRUE(waitForScreen(Screens::CART));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART}));
    EXPECT_TRUE(app::Cart::productList().isEmpty()) << "lines of amount 0 are dropped";

    // The same event after the transition pushes a second cart, so the refusal above came from the
    // transition and not from the cart being on top.
    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false, cart);
    ASSERT_TRUE(waitForScreen(Screens::CART));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::CART, Screens::CART}));
}

TEST_F(DrawerActionsTest, TheHomeItemReturnsToTheFirstTabOfTheMainScreen)
{
    startAtMain();
    open(Screens::CART);
    open(Screens::CHECK);
    // Two screens lie above the main one, so a single step back would not be enough.
    main->dispatch().navigationDrawer()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                                           QVariantMap{{"operation", Operations::HOME}});
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
    EXPECT_EQ(probe()->tab, 0);
}

TEST_F(DrawerActionsTest, WithOneAccountTheCityIsChosenInASortedDrawerAndOnlyAnotherCityChangesAnything)
{
    startAtMain();
    common::LocaleManager::addVocabulary(common::LocaleManager::locale(),
                                         {{"city_tver", "tver"}, {"city_kazan", "Kazan"}});
    QJsonObject data = Place::data();
    data.insert("cities", QJsonArray{QJsonObject{{"id", 1}, {"name", "city_tver"}},
                                     QJsonObject{{"id", 2}, {"name", "city_kazan"}}});
    Place::setData(data);
    // The lookup result is dereferenced unchecked, so the cities must be in the place data before
    // this line.
    User::setCity(*Place::getCityById("1"));
    // The order point and the address belong to the chosen city: choosing the same city must keep
    // them, and choosing another must clear both.
    User::setOrderPoint({{"id", "p1"}});
    User::orderAddress().street.id = "s1";

    const QVariantMap city{{"operation", Operations::CITY}};
    drawer()->dispatchEventWith(common::CustomEvent::EVENT, false, city);
    ASSERT_EQ(popUps<app::SearchDrawer>().size(), 1);
    app::SearchDrawer* choice = popUps<app::SearchDrawer>().first();
    const QJsonArray entries = choice->shownEntries();
    ASSERT_EQ(entries.size(), 2);
    // The data lists city 1 before city 2 but the drawer shows them the other way round, so row 1
    // is the current city and row 0 the other one.
    EXPECT_EQ(entries[0]["name"], "Kazan") << "sorted by the translated name, ignoring case";
    EXPECT_EQ(entries[1]["isSelected"], true);

    stage.validate();
    testkit::tap(choice->list()->rendererAt(1));
    advance(0.5);
    EXPECT_TRUE(toastTexts().isEmpty()) << "the current city changes nothing";
    EXPECT_EQ(User::orderPoint().value("id"), "p1");

    // The first chooser closed with its choice, so the event is sent again to get a new one.
    drawer()->dispatchEventWith(common::CustomEvent::EVENT, false, city);
    stage.validate();
    testkit::tap(popUps<app::SearchDrawer>().first()->list()->rendererAt(0));
    // No time is advanced after the tap: the city, the cleared order data, the state file and the
    // toast must all be in place when it returns.
    EXPECT_EQ(User::city().id, "2");
    EXPECT_TRUE(User::orderPoint().isEmpty());
    EXPECT_TRUE(User::orderAddress().street.id.isEmpty());
    EXPECT_EQ(stateFile()["city"].toObject()["id"], "2");
    ASSERT_EQ(toastTexts().size(), 1);
    EXPECT_TRUE(toastTexts().first().contains("Kazan"));
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
}

TEST_F(DrawerActionsTest, ChoosingTheAccountOrTheReceivingTypeAgainForgetsTheAccountAndLoadsTheHolderAgain)
{
    // The second value is the delay in seconds before the holder is asked again. With two accounts
    // the city item goes back to the choice of account instead of opening the city drawer of the
    // test above.
    for (const auto& [operation, delay] : {std::pair{Operations::CITY, 0.3}, {Operations::DELIVERY, 0.0}}) {
        // Each round ends with the account forgotten, so the next one starts the app anew and
        // chooses the account again.
        startWithProbes("test.two");
        choosePlace(0);
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        // Requests from the start must be finished before the calls are counted below, or a late
        // one would pass for the reload.
        ASSERT_TRUE(settle());
        ASSERT_EQ(stateFile()["ownerId"], "1201");
        app::Cart::setProduct(app::CartObject(QJsonObject{{"id", "101"}, {"amount", 1}, {"price", 450}}));
        const qsizetype holderCalls = calls().count("OwnerController/GetObjects");

        drawer()->dispatchEventWith(common::CustomEvent::EVENT, false, QVariantMap{{"operation", operation}});
        EXPECT_EQ(main->activeScreenId(), Screens::LOAD) << operation.toStdString();
        EXPECT_EQ(app::Cart::productAmount(), 0);
        EXPECT_TRUE(Place::ownerInfo().id.isEmpty());
        EXPECT_TRUE(stateFile()["ownerId"].toString().isEmpty()) << "the stored account is forgotten";
        // For the city item 0.1 s have passed of the 0.3 s, so the count must not have moved. The
        // delivery item has delay 0 and skips this check.
        if (delay > 0) {
            advance(0.1);
            EXPECT_EQ(calls().count("OwnerController/GetObjects"), holderCalls) << "asked 0.3 s later";
        }
        EXPECT_TRUE(waitForCall("OwnerController/GetObjects", int(holderCalls) + 1))
            << operation.toStdString();
        EXPECT_TRUE(waitForScreen(Screens::PLACES)) << "the guest chooses the account again";
    }
}

TEST_F(DrawerActionsTest, OnAFirstRunTheRestaurantItemLeadsToTheOtherRestaurantsMainScreen)
{
    // A fresh device of the demo edition: two languages, two restaurants.
    start("test.demo");
    chooseLanguage(1);
    choosePlace(0);
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_EQ(Place::ownerInfo().id, "1001");
    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::StartNotifications>().isEmpty(); }));
    // The notification pop-up is dismissed through its button before the drawer beneath it is
    // used.
    testkit::tap(popUps<app::StartNotifications>().first()->button());

    ASSERT_TRUE(tapItem(Operations::CITY));
    // The city item has led back to the choice of restaurant; index 1 gives owner 1002 where index
    // 0 gave 1001.
    choosePlace(1);
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(Place::ownerInfo().id, "1002");
    EXPECT_EQ(stateFile()["ownerId"], "1002");
    // The language chosen at the start must survive the change of restaurant, and the list of
    // shown screens must hold the language screen once although the restaurant was chosen twice.
    EXPECT_EQ(common::LocaleManager::locale(), "en_US") << "the guest's language stays";
    EXPECT_EQ(shown.count(Screens::LANGUAGE), 1) << "the language is asked once";
}

TEST_F(DrawerActionsTest, EachProfileItemSelectsItsTabAndTheProfileAnswerKeepsIt)
{
    startWithProbes(QStringLiteral("test.profile"));
    // Registered before any item is tapped, so that the dispatcher opens the real screen, with its
    // pages and its own request, under the profile's id.
    main->navigator()->addScreen(Screens::PROFILE, [] { return new app::ProfileScreen; });
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    signIn(QStringLiteral("1234567890"));
    const std::pair<QString, int> items[] = {{Operations::ORDERS, app::ProfileScreen::ORDERS},
                                             {Operations::ADDRESS, app::ProfileScreen::ADDRESSES},
                                             {Operations::FAVORITES, app::ProfileScreen::FAVORITES},
                                             {Operations::PROFILE, app::ProfileScreen::INFO}};
    for (const auto& [operation, index] : items) {
        SCOPED_TRACE(operation.toStdString());
        // Counted anew in each round, since every item is expected to cause one more profile
        // request, also when the profile is already open.
        const int asked = int(calls().count("ProfileController/GetProfile"));
        ASSERT_TRUE(tapItem(operation));
        ASSERT_TRUE(waitForScreen(Screens::PROFILE));
        ASSERT_TRUE(waitForCall("ProfileController/GetProfile", asked + 1));
        // The page is read after the answer has been handled, because filling the screen from it
        // could move the selection away from the requested tab.
        ASSERT_TRUE(settle());
        EXPECT_EQ(activeScreen<app::ProfileScreen>()->currentPageIndex(), index);
    }
    EXPECT_EQ(stack().count(Screens::PROFILE), 1) << "one profile in the stack";
}
