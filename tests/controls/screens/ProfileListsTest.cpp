/*
 * Checks the profile's saved addresses and favourites in the running app, from the loading state
 * through the filled list to the empty one. SetUp signs the guest in, openTab then shows a tab and
 * thereby sends its request, so a test that holds or scripts an answer must do that before
 * openTab. What the rows show is compared with the server's log and with the shared state in User
 * and Cart. Favourites are also tapped, to see which products go straight into the cart, which ask
 * a question first and where the tile itself leads.
 */
#include "controls/screens/ProfileAddressesScreen.h"
#include "controls/screens/ProfileFavoritesScreen.h"

#include "Answer.h"
#include "app/DispatchFixture.h"
#include "common/controls/ClIndicator.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "controls/fragments/ProfileFavoritesScreenEmptyFragment.h"
#include "controls/popups/ModifiersPopup.h"
#include "controls/popups/MultiplePopup.h"
#include "controls/renderers/MenuProductRenderer1.h"
#include "controls/renderers/MenuProductTile.h"
#include "controls/renderers/ProfileAddressRenderer.h"
#include "controls/screens/ProfileScreen.h"
#include "data/Cart.h"
#include "data/User.h"
#include "models/MenuTileItem.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace {

using app::ProfileAddressesScreen;
using app::ProfileFavoritesScreen;
using app::ProfileScreen;
using app::Screens;
using app::User;
using common::LocaleManager;

const QString REMOVE = QStringLiteral("ClientUserService/RemoveClientAddress");

// Takes the word from the app's own translations, so the expected rows hold in whatever language
// the app runs. The value follows after one space.
QString label(const char* key, const QString& value)
{
    return LocaleManager::getTranslate(QString::fromLatin1(key)) + u' ' + value;
}

// The profile's lists in the whole app, against the demo server's profile account.
class ProfileListsTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.profile"));
        main->navigator()->addScreen(Screens::PROFILE, [] { return new ProfileScreen; });
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        ASSERT_TRUE(settle());
        signIn(QStringLiteral("1234567890"));
    }

    // Gives null when the page at that index is not a T, so callers assert it. The pause lets the
    // page change finish, and the validation lays the new page out before anything on it is
    // touched.
    template <class T> T* openTab(int index)
    {
        open(Screens::PROFILE);
        activeScreen<ProfileScreen>()->setCurrentPageIndex(index);
        advance(0.3);
        stage.validate();
        return qobject_cast<T*>(activeScreen<ProfileScreen>()->activePage());
    }

    // Reads what the renderers show, not the data behind them. A row without an address renderer
    // adds nothing, so it turns up as a list that is too short.
    QStringList rowTexts(ProfileAddressesScreen* tab)
    {
        stage.validate();
        QStringList texts;
        for (int row = 0; row < tab->list()->dataProvider()->length(); ++row)
            if (auto* renderer = qobject_cast<app::ProfileAddressRenderer*>(tab->list()->rendererAt(row)))
                texts.append(renderer->textLabel()->text());
        return texts;
    }

    // Scrolls first, so the row is in view and can be tapped. The result is null when the row's
    // renderer is not a T, and the list stays scrolled to that row.
    template <class T> T* tile(ProfileFavoritesScreen* tab, int row)
    {
        tab->list()->scrollToRow(row);
        stage.validate();
        return qobject_cast<T*>(tab->list()->rendererAt(row));
    }
};

TEST_F(ProfileListsTest, TheSavedAddressesReadInTheirOwnWordsAndGoWhenTheServerRemovesThem)
{
    // With the answer held, the loading state lasts until releaseHeld and can be checked without a
    // race.
    server.holdNext("ClientUserService", "GetAddresses");
    auto* tab = openTab<ProfileAddressesScreen>(ProfileScreen::ADDRESSES);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    EXPECT_TRUE(tab->indicator()->isVisible()) << "while the addresses load";
    EXPECT_FALSE(tab->emptyBlock()->isVisible());
    EXPECT_FALSE(tab->list()->isVisible());
    server.releaseHeld();
    ASSERT_TRUE(settle());
    advance(0.2);

    // The account lacks the city of one and the street of another; a typed street stays as typed.
    EXPECT_EQ(rowTexts(tab), (QStringList{"Harbour street, " + label("ORDER_HISTORY_ADDRESS_HOUSE", "5") +
                                              ", " + label("ORDER_HISTORY_ADDRESS_ENTRANCE", "2") + ", " +
                                              label("ORDER_HISTORY_ADDRESS_FLOOR", "3") + ", " +
                                              label("ORDER_HISTORY_ADDRESS_FLAT", "41"),
                                          "Birch alley, " + label("ORDER_HISTORY_ADDRESS_HOUSE", "7"),
                                          label("ORDER_HISTORY_ADDRESS_HOUSE", "12")}));
    EXPECT_FALSE(tab->indicator()->isVisible());
    stage.savePng("profile-addresses");

    // Two removals before the first answer (the busy box keeps the guest's hands off meanwhile,
    // so the second is asked for in code): each answer removes the address its own request named.
    server.holdNext("ClientUserService", "RemoveClientAddress");
    testkit::tap(qobject_cast<app::ProfileAddressRenderer*>(tab->list()->rendererAt(0))->deleteButton());
    // Waiting for the held request makes sure that the one held is the removal of the first row,
    // and not the one asked for next.
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WAIT_MS));
    app::ApiRequests::removeClientAddress(QStringLiteral("a2"));
    ASSERT_TRUE(waitForCall(REMOVE, 2));
    server.releaseHeld();
    ASSERT_TRUE(settle());
    const QList<demo::LoggedRequest> removals = server.log().of("ClientUserService", "RemoveClientAddress");
    // The log keeps the requests in the order they came: the tapped row's first, then the one made
    // in code.
    EXPECT_EQ(removals.at(0).data.value("address"), "a1");
    EXPECT_EQ(removals.at(1).data.value("address"), "a2");
    // Both named addresses are gone whatever the order of the answers, and the third, which has
    // only a house number, remains.
    EXPECT_EQ(rowTexts(tab), QStringList{label("ORDER_HISTORY_ADDRESS_HOUSE", "12")});

    advance(0.5); // the busy box has faded
    stage.validate();
    // Row 0 is now the address that used to be third.
    testkit::tap(qobject_cast<app::ProfileAddressRenderer*>(tab->list()->rendererAt(0))->deleteButton());
    ASSERT_TRUE(waitForCall(REMOVE, 3));
    ASSERT_TRUE(settle());
    // The held addresses and the tab are checked separately: the list must be empty in User, and
    // the tab must have switched to its empty block.
    EXPECT_TRUE(User::addressHistory().isEmpty());
    EXPECT_TRUE(tab->emptyBlock()->isVisible()) << "the last one removed";
    EXPECT_FALSE(tab->list()->isVisible());
}

TEST_F(ProfileListsTest, FavouritesShowTheMenusTilesWithoutTheMissingOnesAndTakeTheirProducts)
{
    auto* tab = openTab<ProfileFavoritesScreen>(ProfileScreen::FAVORITES);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitForCall("ClientUserService/GetFavorites"));
    ASSERT_TRUE(settle());
    advance(0.3);
    // The held favourites keep "999", which the menu lacks. It is dropped only when the rows are
    // built, so four ids give three rows.
    EXPECT_EQ(User::favoriteProducts(), (QStringList{"999", "104", "401", "105"}));
    ASSERT_EQ(tab->list()->dataProvider()->length(), 3) << "the first, missing from the menu, is left out";
    QStringList ids;
    for (int row = 0; row < 3; ++row) {
        const app::MenuTileItem item = tab->list()->dataProvider()->itemAt(row).value<app::MenuTileItem>();
        ids.append(item.id);
        // The index counts the rows shown, not the places in the held list: "104" is second among
        // the favourites but has index 0 here.
        EXPECT_EQ(item.index, row);
    }
    EXPECT_EQ(ids, (QStringList{"104", "401", "105"}));
    // With favourites to show, the empty block is not merely hidden: there is no such object.
    EXPECT_FALSE(tab->emptyBlock());
    for (int row = 0; row < 3; ++row) {
        const app::MenuPicture* picture = tile<app::MenuTile>(tab, row)->picture();
        EXPECT_TRUE(picture->isLoaded() || picture->showsPlaceholder()) << row << ": no blank picture box";
    }
    stage.savePng("profile-favorites");

    // The first product needs no choice, so plus puts it into the cart at once.
    testkit::tap(tile<app::MenuProductTile>(tab, 0)->plusButton());
    EXPECT_EQ(app::Cart::getAmountOf("104"), 1);
    advance(0.1);
    EXPECT_TRUE(tile<app::MenuProductTile>(tab, 0)->minusButton()->isVisible())
        << "the tile redraws its amount";

    // This product has variants, so plus opens a pop-up and adds nothing by itself. The zero
    // amounts checked further down confirm that closing it unanswered leaves the cart alone.
    testkit::tap(tile<app::MenuProductTile>(tab, 1)->plusButton());
    advance(0.4);
    EXPECT_EQ(popUps<app::MultiplePopup>().size(), 1) << "variants";
    // Closes whatever is open even if the count above was wrong, since a pop-up left over would
    // cover the next tile.
    for (auto* popup : popUps<app::MultiplePopup>())
        popup->hide();
    advance(0.4);
    testkit::tap(tile<app::MenuProductTile>(tab, 2)->plusButton());
    advance(0.4);
    EXPECT_EQ(popUps<app::ModifiersPopup>().size(), 1) << "modifiers";
    for (auto* popup : popUps<app::ModifiersPopup>())
        popup->hide();
    advance(0.4);
    EXPECT_EQ(app::Cart::getAmountOf("401"), 0);
    EXPECT_EQ(app::Cart::getAmountOf("105"), 0);

    auto* second = tile<app::MenuTile>(tab, 1);
    // A point on the tile itself, 20 below its top and halfway across, mapped to the scene because
    // tapAt takes a place on the stage and not an object.
    testkit::tapAt(stage.stage(), second->mapToScene(QPointF(second->width() / 2, 20)));
    ASSERT_TRUE(waitForScreen(Screens::FAVORITE));
    // "401" is at place 2 in the held favourites but in row 1 of the list. The index handed over
    // is the row, so it matches the pages without "999".
    EXPECT_EQ(probe()->data().toMap().value("index"), 1) << "the pager opens at the second favourite";
    EXPECT_EQ(probe()->data().toMap().value("id"), "401");
}

TEST_F(ProfileListsTest, NoFavouritesShowTheEmptyBlockAndAFailedLoadIsNotRepeated)
{
    // Scripted before the tab opens, as opening it sends the request.
    server.script("ClientUserService", "GetFavorites", demo::Answer::reply("cus701"));
    auto* tab = openTab<ProfileFavoritesScreen>(ProfileScreen::FAVORITES);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitForCall("ClientUserService/GetFavorites"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tab->emptyBlock());
    EXPECT_TRUE(tab->emptyBlock()->isVisible());
    EXPECT_EQ(tab->emptyBlock()->messageLabel()->text(),
              LocaleManager::getTranslate("SCREEN_PROFILE_FAVORITES_MESSAGE_EMPTY"));
    // Another commit gives the tab an occasion to ask again. The count below must stay at one, so
    // a failed load does not turn into a loop of requests.
    tab->commitData();
    ASSERT_TRUE(settle());
    EXPECT_EQ(calls().count("ClientUserService/GetFavorites"), 1);
}

} // namespace
