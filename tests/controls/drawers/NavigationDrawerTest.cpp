/*
 * Checks the navigation drawer on two levels: the blocks of plain data that describe its items,
 * and the drawer itself, opened on an offscreen stage. The blocks are built from static state in
 * Place, User, the locale manager and showDeliveryChoice, so a test changes that state and then
 * builds again to see the effect. The static state outlives a test, which is why the fixture
 * resets it both before and after. In the drawer tests the order is state, opening, commitData,
 * and then the hand clock to run the frames.
 */
#include "controls/drawers/NavigationDrawer.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/NavigationDrawerBlocks.h"
#include "controls/drawers/NavigationDrawerHeaderFragment.h"
#include "controls/drawers/NavigationDrawerRenderer.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Drawers.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <functional>

using app::NavigationDrawer;
using app::NavigationDrawerBlocks;
using app::Place;
using app::User;

namespace {

// Menu data with the settings, contacts and drawer links that the drawer reads.
QJsonObject menuData(const QJsonObject& settings, const QJsonObject& about = {},
                     const QJsonArray& drawerLinks = {}, const QJsonArray& franchises = {})
{
    // The source data uses the key childrens, while the built blocks use children. The image and
    // the translation at the end are what the link test resolves img_blog and drawer_blog through.
    return {{"settings", settings},
            {"about", about},
            {"cities", QJsonArray{QJsonObject{{"id", 1}, {"name", "city_moscow"}},
                                  QJsonObject{{"id", 2}, {"name", "city_tver"}}}},
            {"content", QJsonObject{{"navigationDrawer", QJsonObject{{"childrens", drawerLinks}}}}},
            {"franchises", QJsonObject{{"items", franchises}}},
            {"images", QJsonObject{{"img_blog", "qrc:/blog.png"}}},
            {"translates", QJsonObject{{"ru_RU", QJsonObject{{"drawer_blog", "Блог"}}}}}};
}

// Settings are switched by the strings Y and N, not by JSON booleans.
const QJsonObject AUTH_ON{{"MODE_OVENLARK_CLUB_AUTH_ENABLED", "Y"}};
const QJsonObject CONTACTS{{"phone", "+7 (912) 000-11-22"},
                           {"email", "hello@ovenlark.example"},
                           {"site", "https://ovenlark.example"},
                           {"vk", "https://vk.com/ovenlark"}};

// The operations of each block, under the block's title.
QList<std::pair<QString, QStringList>> operationsOf(const QVariantList& blocks)
{
    // A list of pairs keeps the blocks in the order they were built, which a map sorted by title
    // would lose.
    QList<std::pair<QString, QStringList>> found;
    for (const QVariant& block : blocks) {
        QStringList operations;
        for (const QVariant& item : block.toMap().value("children").toList())
            operations << item.toMap().value("operation").toString();
        found.append({block.toMap().value("header").toString(), operations});
    }
    return found;
}

// Built blocks carry the translated title, so the key is translated here first, and the locale
// must be the same as when the blocks were built. The marker for a missing block differs from an
// empty list, which means a block with a title and no items.
QStringList operationsIn(const QVariantList& blocks, const QString& headerKey)
{
    const QString header = common::LocaleManager::getTranslate(headerKey);
    for (const auto& [title, operations] : operationsOf(blocks))
        if (title == header)
            return operations;
    return {"<no block>"};
}

class NavigationDrawerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Place::reset();
        User::reset();
        common::LocaleManager::reset();
        // Added after the locale reset, so that the reset cannot undo it.
        app::AppJson::addTranslations();
        // This name comes back as the text of the CITY item in the navigation block.
        Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "42"}, {"name", "Пиццерия на Мира"}}));
        // A static flag of the drawer class itself; a test that switches it on would otherwise
        // change the blocks of later ones.
        NavigationDrawer::showDeliveryChoice = false;
    }
    void TearDown() override
    {
        Place::reset();
        User::reset();
        common::LocaleManager::reset();
        app::AppTheme::reset();
        NavigationDrawer::showDeliveryChoice = false;
    }

    // Sets up the whole signed-in state; the parameter is the points balance, where both 0 and NaN
    // leave the header's points text empty.
    static void signIn(double platius)
    {
        User::setIsAuthed(true);
        User::setClient(app::ClientModel(QJsonObject{{"name", "Анна"}}));
        // Stored without the country code: the header shows it as +79120001122.
        User::login().login = "9120001122";
        User::setPlatius(platius);
    }
};

} // namespace

TEST_F(NavigationDrawerTest, TheCabinetFollowsTheSignInSettingAndTheLoginState)
{
    const QString cabinet = "NAVIGATION_DRAWER_BLOCK_CABINET_TITLE";
    Place::setData(menuData(AUTH_ON));
    EXPECT_EQ(operationsIn(NavigationDrawerBlocks::build("mainScreen"), cabinet), QStringList{"LOGIN"});

    signIn(qQNaN());
    EXPECT_EQ(operationsIn(NavigationDrawerBlocks::build("mainScreen"), cabinet),
              (QStringList{"PROFILE", "ORDERS", "ADDRESS"}));
    // The data is replaced as a whole, so the sign-in setting has to be repeated beside the new
    // one, or the cabinet would vanish.
    Place::setData(menuData({{"MODE_OVENLARK_CLUB_AUTH_ENABLED", "Y"}, {"FAVORITES_ENABLED", "Y"}}));
    EXPECT_EQ(operationsIn(NavigationDrawerBlocks::build("mainScreen"), cabinet),
              (QStringList{"PROFILE", "ORDERS", "ADDRESS", "FAVORITES"}));

    // Being signed in does not help here: without the setting the block is missing altogether,
    // LOGIN included.
    Place::setData(menuData({}));
    EXPECT_EQ(operationsIn(NavigationDrawerBlocks::build("mainScreen"), cabinet), QStringList{"<no block>"});
}

TEST_F(NavigationDrawerTest, TheNavigationBlockFollowsTheChoicesAndLeavesThePlaceOutOnTheCheck)
{
    const QString navigation = "NAVIGATION_DRAWER_BLOCK_NAVIGATION_TITLE";
    Place::setData(menuData({}));
    Place::setHolderSettings({{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", "Y"}});
    User::setDelivery({{"id", "2"}, {"name", "Самовывоз"}});
    NavigationDrawer::showDeliveryChoice = true;
    Place::setLanguages({QJsonObject{{"code", "ru_RU"}}, QJsonObject{{"code", "en_US"}}});

    const QVariantList blocks = NavigationDrawerBlocks::build("mainScreen");
    EXPECT_EQ(operationsIn(blocks, navigation),
              (QStringList{"HOME", "CART", "DELIVERY", "POINT", "CITY", "locale"}));
    // The navigation block comes first only because the sign-in setting is off; with it on, the
    // cabinet stands before it.
    const QVariantList items = blocks.at(0).toMap().value("children").toList();
    EXPECT_EQ(items.at(2).toMap().value("text"), "Самовывоз");
    // The title of POINT follows the chosen delivery, here the one with id 2, whose name is also
    // the text of the DELIVERY item above.
    EXPECT_EQ(items.at(3).toMap().value("title"), "Выбор точки самовывоза");
    EXPECT_EQ(items.at(4).toMap().value("title"),
              common::LocaleManager::getTranslate("NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_POINT"));
    EXPECT_EQ(items.at(4).toMap().value("text"), "Пиццерия на Мира");

    // The same state on another screen: only POINT and CITY drop out, so the place cannot be
    // switched from the check.
    EXPECT_EQ(operationsIn(NavigationDrawerBlocks::build("checkScreen"), navigation),
              (QStringList{"HOME", "CART", "DELIVERY", "locale"}));

    // With a single language the locale item goes, and with the flag off DELIVERY goes, although
    // the holder setting for it is still Y.
    Place::setLanguages({QJsonObject{{"code", "ru_RU"}}});
    NavigationDrawer::showDeliveryChoice = false;
    Place::setHolderAppInfo({{"MultiaccountChildChoiceType", "city"}});
    const QVariantList cityForm = NavigationDrawerBlocks::build("mainScreen");
    EXPECT_EQ(operationsIn(cityForm, navigation), (QStringList{"HOME", "CART", "POINT", "CITY"}));
}

TEST_F(NavigationDrawerTest, ContactsNeedOneOfTheOwnersAddressesAndTheAboutBlockFollowsThePaySetting)
{
    const QJsonArray franchises{QJsonObject{{"name", "fr"}, {"source", "https://fr.example"}}};
    Place::setData(menuData({}, {}, {}, franchises));
    QVariantList blocks = NavigationDrawerBlocks::build("mainScreen");
    EXPECT_EQ(operationsIn(blocks, "NAVIGATION_DRAWER_BLOCK_CONTACTS_TITLE"), QStringList{"<no block>"})
        << "franchises alone make no contacts block";
    // No settings were given, so a missing pay setting counts as on, unlike the sign-in setting,
    // whose absence hides its block.
    EXPECT_EQ(operationsIn(blocks, "NAVIGATION_DRAWER_BLOCK_ABOUT_TITLE"),
              (QStringList{"APP", "PAY", "RETURN", "CONFIDENCE", "feedback", "RATING"}));

    QJsonObject contacts = CONTACTS;
    contacts.insert("instagram", "https://instagram.com/ovenlark");
    Place::setData(
        menuData({{"MODE_OVENLARK_CLUB_PAY_INFO_ENABLED", "N"}, {"PERSONAL_CONFIDENCE_PANEL_ENABLE", "Y"}},
                 contacts, {}, franchises));
    blocks = NavigationDrawerBlocks::build("mainScreen");
    // The order belongs to the block and not to the data: a QJsonObject sorts its keys, which
    // would put email first and instagram second.
    EXPECT_EQ(operationsIn(blocks, "NAVIGATION_DRAWER_BLOCK_CONTACTS_TITLE"),
              (QStringList{"SITE", "CALL", "EMAIL", "VK", "FRANCHISE", "INSTAGRAM"}));
    EXPECT_EQ(operationsIn(blocks, "NAVIGATION_DRAWER_BLOCK_ABOUT_TITLE"),
              (QStringList{"APP", "openConfidencePolicy", "feedback", "RATING"}));
}

TEST_F(NavigationDrawerTest, InformationLinksKeepTheirPlaceInTheWholeList)
{
    // The link is the third entry, after two of types that give no item in the information block.
    // It is the block's first child, yet its index stays 2, its position in the whole list.
    Place::setData(menuData({}, {},
                            {QJsonObject{{"type", "news"}}, QJsonObject{{"type", "page"}},
                             QJsonObject{{"type", "link"},
                                         {"title", "drawer_blog"},
                                         {"rc_preview", "img_blog"},
                                         {"source", "https://blog.example"}}}));
    QVariantList blocks = NavigationDrawerBlocks::build("mainScreen");
    // value(0) yields an empty QVariant on an empty list, so a missing link fails the expectations
    // below instead of stopping the run on an assertion.
    const QVariantMap link = blocks.last().toMap().value("children").toList().value(0).toMap();
    EXPECT_EQ(link.value("operation"), "open");
    EXPECT_EQ(link.value("title"), "Блог");
    EXPECT_EQ(link.value("icon"), "qrc:/blog.png");
    EXPECT_EQ(link.value("type"), "link");
    EXPECT_EQ(link.value("source"), "https://blog.example");
    EXPECT_EQ(link.value("index"), 2);

    Place::setData(menuData({}, {}, {QJsonObject{{"type", "news"}}}));
    blocks = NavigationDrawerBlocks::build("mainScreen");
    EXPECT_EQ(operationsIn(blocks, "navigation_drawer_block_info_title"), QStringList{})
        << "the block title stands alone";
}

// The drawer in the drawers container over a plain screen, opened as the menu button opens it.
class OpenNavigationDrawer : public NavigationDrawerTest
{
protected:
    void SetUp() override
    {
        NavigationDrawerTest::SetUp();
        drawers = screen.add(new platform::Drawers);
        drawers->setSize(360, 640);
        drawers->setContent(new platform::Quad(360, 640, 0xeeeeee));
        drawer = new NavigationDrawer;
        drawers->setLeftDrawer(drawer);
        drawer->addEventListener(common::CustomEvent::EVENT, drawer,
                                 [this](platform::Event& event) { taps << event.data().toMap(); });
        screen.validate();
    }

    // Opening has to come before commitData, which leaves the list of a hidden drawer empty. The
    // clock then runs the frames in which the filled list is laid out.
    void open(const QString& activeScreen)
    {
        drawers->setLeftDrawerOpen(true, false);
        drawer->commitData(activeScreen);
        clock.advance(0.3);
    }

    // Turns a group and an index within it into a row of the list. qobject_cast gives null when
    // the row's renderer is of another class, so a caller has to be sure that the row is an item
    // on show.
    app::NavigationDrawerRenderer* itemRenderer(int group, int index) const
    {
        return qobject_cast<app::NavigationDrawerRenderer*>(
            drawer->list()->rendererAt(drawer->list()->itemRow(group, index)));
    }

    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    app::AppTheme theme;
    platform::Drawers* drawers = nullptr;
    NavigationDrawer* drawer = nullptr;
    QList<QVariantMap> taps;
};

TEST_F(OpenNavigationDrawer, IsFilledOnlyOnceItShowsAndShowsASignedOutGuestNoDetails)
{
    Place::setData(menuData(AUTH_ON, CONTACTS));
    drawer->commitData("mainScreen");
    EXPECT_EQ(drawer->list()->groupCount(), 0) << "hidden, it stays empty";

    open("mainScreen");
    EXPECT_DOUBLE_EQ(drawer->width(), 288);
    // Cabinet, navigation, contacts and about; without the contacts there are three, as the theme
    // test expects.
    EXPECT_EQ(drawer->list()->groupCount(), 4);
    EXPECT_FALSE(drawer->header()->photo()->isVisible());
    EXPECT_TRUE(drawer->header()->name()->text().isEmpty());
    EXPECT_TRUE(drawer->header()->points()->text().isEmpty());
    screen.savePng("navigation-drawer-signed-out");
}

TEST_F(OpenNavigationDrawer, ASignedInGuestSeesNameAndPhoneAndTheWholePointsOfAnyBalanceButZero)
{
    Place::setData(menuData(AUTH_ON, CONTACTS));
    const QString points = common::LocaleManager::getTranslate("NAVIGATION_DRAWER_HEADER_PLATIUS");
    // The fraction is cut off and not rounded: 12.7 shows as 12. The rows reuse one open drawer,
    // so each balance must replace the text of the one before, and the checks after the loop see
    // the guest with 340 points.
    for (const auto& [balance, shown] : QList<std::pair<double, QString>>{
             {0, ""}, {qQNaN(), ""}, {12.7, points + "12"}, {340, points + "340"}}) {
        signIn(balance);
        open("mainScreen");
        EXPECT_EQ(drawer->header()->points()->text(), shown) << balance;
    }
    EXPECT_TRUE(drawer->header()->photo()->isVisible());
    EXPECT_EQ(drawer->header()->name()->text(), "Анна");
    EXPECT_EQ(drawer->header()->phone()->text(), "+79120001122");
    // Group 0 is the cabinet, so the navigation block is group 1 and its first item is HOME.
    ASSERT_NE(itemRenderer(1, 0), nullptr);
    EXPECT_EQ(itemRenderer(1, 0)->title()->text(),
              common::LocaleManager::getTranslate("NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_MAIN"));
    screen.savePng("navigation-drawer-signed-in");
}

TEST_F(OpenNavigationDrawer, ATapReportsTheItemWithoutAScreenAndACaptionComesAndGoesWithTheItem)
{
    Place::setData(menuData(AUTH_ON, CONTACTS));
    open("mainScreen");
    // Group 2 holds the contacts, which begin with SITE and CALL.
    testkit::tap(itemRenderer(2, 1));
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.first().value("operation"), "CALL");
    EXPECT_FALSE(taps.first().contains("screen"));

    app::NavigationDrawerRenderer* home = itemRenderer(1, 0);
    EXPECT_EQ(home->caption(), nullptr);
    // Gives one renderer new data by hand, as happens when a list reuses it for another item. The
    // caption must appear with a text and be gone again once the next item has none.
    home->setData(QVariantMap{{"operation", "CITY"}, {"title", "Город"}, {"text", "Тверь"}});
    screen.validate();
    ASSERT_NE(home->caption(), nullptr);
    EXPECT_EQ(home->caption()->text(), "Тверь");
    home->setData(QVariantMap{{"operation", "HOME"}, {"title", "Главная"}});
    screen.validate();
    EXPECT_EQ(home->caption(), nullptr);
}

TEST_F(OpenNavigationDrawer, AnInformationLinksIconLoadsOnlyFromAnAddressTheTransportAllows)
{
    // Plain http passes for the loopback host and not for another one, and the file and qrc
    // schemes give no address either. Only the accepted address is compared, so nothing has to
    // answer at it.
    const struct
    {
        QString icon;
        bool loads;
    } rows[] = {
        {"http://127.0.0.1:1/pictures/blog.png", true},
        {"http://192.0.2.1/pictures/blog.png", false},
        {"file:///etc/hostname", false},
        {"qrc:/blog.png", false},
    };
    auto* item = screen.add(new app::NavigationDrawerRenderer);
    // One renderer serves all rows, with the accepted address first, so the following rows also
    // show that a refused icon clears the address set before it.
    for (const auto& row : rows) {
        item->setData(QVariantMap{{"operation", "open"}, {"title", "Blog"}, {"icon", row.icon}});
        screen.validate();
        EXPECT_EQ(item->icon()->sourceUrl(), row.loads ? QUrl(row.icon) : QUrl()) << row.icon.toStdString();
    }
}

TEST_F(OpenNavigationDrawer, ScrolledItemsPassUnderTheHeaderAndAReopenedDrawerStartsAtTheTop)
{
    Place::setData(menuData(AUTH_ON, CONTACTS));
    signIn(340);
    open("mainScreen");
    platform::GroupedList* list = drawer->list();
    // The scroll range is known only after layout, so the list is validated before its maximum is
    // read.
    list->validate();
    ASSERT_GT(list->maxVerticalScrollPosition(), 100) << "a list longer than the stage";
    // The header's size is in stage units and the rendered image in pixels, hence the scale
    // factor.
    const QRect header = QRectF(QPointF(), drawer->header()->size() * screen.stage().scaleFactor()).toRect();
    const QImage atTop = screen.render().copy(header);

    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    screen.savePng("navigation-drawer-scrolled");
    EXPECT_TRUE(screen.render().copy(header) == atTop) << "no item drawn over the header";
    // The point lies 20 units above the header's lower edge, where scrolled items pass beneath; a
    // tap let through would add an entry to taps.
    testkit::tapAt(screen.stage(), QPointF(200, drawer->header()->height() - 20));
    EXPECT_TRUE(taps.isEmpty()) << "nor tapped through it";

    drawers->setLeftDrawerOpen(false, false);
    clock.advance(0.3);
    open("mainScreen");
    EXPECT_EQ(list->verticalScrollPosition(), 0);
    // It is still the same list, so the drawer itself must have moved it back to the top; a new
    // list would start there anyway.
    EXPECT_EQ(list, drawer->list());
}

TEST_F(OpenNavigationDrawer, AThemeChangeBuildsItAgainEmptyUntilItIsOpenedAgain)
{
    Place::setData(menuData(AUTH_ON));
    open("mainScreen");
    // Kept for comparison only: the rebuild may destroy this header, so the pointer must not be
    // dereferenced afterwards. Fetch header() and list() anew after updateStyles().
    app::NavigationDrawerHeaderFragment* oldHeader = drawer->header();
    drawer->updateStyles();
    screen.validate();
    EXPECT_NE(drawer->header(), oldHeader);
    EXPECT_EQ(drawer->list()->groupCount(), 0);
    // The drawer was never closed, so committing the data again is enough to fill the new list.
    drawer->commitData("mainScreen");
    EXPECT_EQ(drawer->list()->groupCount(), 3);
}
