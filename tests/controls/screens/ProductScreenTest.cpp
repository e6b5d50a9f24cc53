#include "controls/screens/ProductScreen.h"

#include "../../app/DispatchFixture.h"
#include "../ShellScreenKit.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "controls/components/ProductSectionList.h"
#include "controls/fragments/MenuScreenEmptyFragment.h"
#include "controls/fragments/ProductRendererAddFragment.h"
#include "controls/fragments/ProductRendererComplicatedAddFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/renderers/ProductComplicatedRenderer.h"
#include "controls/renderers/ProductPropertiesRenderer.h"
#include "controls/renderers/ProductPropertyRenderer.h"
#include "controls/renderers/ProductRenderer.h"
#include "controls/renderers/ProductTitleRenderer.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "models/MenuLevel.h"
#include "models/MenuTileItem.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "support/CatalogueFixture.h"
#include "support/DemoMenu.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

using app::Cart;
using app::MenuTileItem;
using app::Place;
using app::ProductScreen;
using app::User;

// The tile of the cards section's level at that index, as the menu level sends it.
QVariant tile(int index)
{
    // The index counts the products the level really has, not the ids listed for it, and must be
    // within that list. It is stored in the item too, which lets the screen open at that page.
    const app::MenuElements level = app::MenuLevel::of("c1");
    return QVariant::fromValue(MenuTileItem::forLevelProduct(level.products.at(index), index));
}

// The page showing.
app::ProductPageRenderer* page(ProductScreen* screen)
{
    // Null when the pager has no renderer at the current index or it is of another kind, so
    // callers check the result before using it.
    return qobject_cast<app::ProductPageRenderer*>(
        screen->pager()->rendererAt(screen->pager()->horizontalPageIndex()));
}

// Gives an empty string when no page is showing, so a comparison with an id fails instead of
// crashing.
QString pageProduct(ProductScreen* screen)
{
    return page(screen) ? page(screen)->data().value<app::ProductObject>().id : QString();
}

// Shows the screen without the app around it. Popups are not built: the factories only note which
// one was asked for and for which product.
class ProductScreenTest : public testing::Test
{
protected:
    ProductScreenTest()
    {
        testkit::loadDemoMenu("cards", "180", "http://127.0.0.1:9/files");
        // Each factory notes the popup's id and the product, as in "modifiersPopup c105", and
        // returns null in place of a popup. The lambdas hold a pointer to the fixture, so they
        // must not outlive it.
        for (const QString& id : {app::Screens::POPUP_MODIFIERS, app::Screens::POPUP_MULTIPLE,
                                  app::Screens::POPUP_COMPLICATED_PRODUCT})
            app::PopupFactories::add(id, [this, id](const QVariant& argument) -> platform::DisplayObject* {
                opened.append(id + " " + describe(argument));
                return nullptr;
            });
    }
    ~ProductScreenTest() override
    {
        // Removes the factories that point at the fixture. The cache is emptied as well, so that a
        // picture added by one test cannot change what the next one sees.
        app::PopupFactories::reset();
        common::CacheManager::clear();
    }

    // Popups get their argument in different forms. A product gives its id, a map gives its
    // "productId", and anything else is read as text, so one table can compare them all.
    static QString describe(const QVariant& argument)
    {
        if (argument.canConvert<app::ProductObject>())
            return argument.value<app::ProductObject>().id;
        if (argument.typeId() == QMetaType::QVariantMap)
            return argument.toMap().value("productId").toString();
        return argument.toString();
    }

    ProductScreen* show(const QVariant& data, const platform::ScreenProperties& kept = {})
    {
        auto* screen = new ProductScreen;
        // Set before the screen is shown; without kept state this passes an empty set. An invalid
        // data value skips setData below, which leaves the kept state to choose the page.
        screen->setRestoredProperties(kept);
        screen->setSize(360, 640);
        kit.show(screen);
        if (data.isValid())
            screen->setData(data);
        // As the shell points the cart at the active screen.
        Cart::setCartChangeCallback([screen] { screen->cart_eventHandler(); });
        kit.stage.validate();
        return screen;
    }

    // Takes the first label inside the first item on the right of the app bar. Without a label the
    // result is empty, the same as for a label with no text.
    static QString appBarPrice(ProductScreen* screen)
    {
        platform::DisplayObject* cart =
            static_cast<platform::PanelScreen*>(screen)->header()->rightItems().first();
        for (platform::DisplayObject* item : cart->rawChildren())
            if (auto* label = qobject_cast<platform::Label*>(item))
                return label->text();
        return {};
    }

    ShellScreenKit kit;
    QStringList opened;
};

TEST_F(ProductScreenTest, OpensAtTheTappedTilesPageOfItsSection)
{
    ProductScreen* screen = show(tile(3));
    EXPECT_EQ(static_cast<platform::PanelScreen*>(screen)->header()->title(), "Pizzeria");
    ASSERT_EQ(screen->pages().size(), 10) << "the id the menu lacks is left out, as on the level";
    EXPECT_EQ(screen->pager()->horizontalPageIndex(), 3);
    EXPECT_EQ(pageProduct(screen), "c104");
    // With page 3 showing, that leaves room for pages 2, 3 and 4 out of the 10.
    EXPECT_LE(screen->pager()->rendererCount(), 3) << "the page shown and those beside it";
    EXPECT_EQ(screen->emptyFragment(), nullptr);
}

TEST_F(ProductScreenTest, ARecordWithoutAnIndexOpensAtItsProductAndABadIndexAtTheFirstPage)
{
    // Without an index the product's id finds the page: c105 is the fifth product, so page 4. A
    // given index takes precedence over the id, and one out of range, such as 40 or -1, leads to
    // page 0 even though c105 exists.
    const struct
    {
        QVariant data;
        int page;
    } rows[] = {
        {QVariantMap{{"id", "c105"}, {"ELEMENT_TYPE", 2}}, 4},
        {QVariant::fromValue(Place::getProductById("c106")), 5},
        {QVariantMap{{"id", "c105"}, {"index", 40}}, 0},
        {QVariantMap{{"id", "c105"}, {"index", -1}}, 0},
    };
    for (const auto& row : rows) {
        ProductScreen* screen = show(row.data);
        EXPECT_EQ(screen->pager()->horizontalPageIndex(), row.page) << row.page;
        // Takes the screen off the stage so that the next row starts with its own.
        screen->removeFromParent(true);
    }
}

TEST_F(ProductScreenTest, AProductOrSectionGoneShowsTheEmptyBlockUnderTheAppBar)
{
    // No product has the id c404. The index 2 would be a valid page, but it does not bring up
    // another product in place of the missing one.
    ProductScreen* screen = show(QVariantMap{{"id", "c404"}, {"index", 2}});
    EXPECT_TRUE(screen->pages().isEmpty());
    ASSERT_NE(screen->emptyFragment(), nullptr);
    EXPECT_FALSE(screen->pager()->isVisible());
    // An empty point maps to the block's upper left corner, so the whole block has to begin at or
    // below the app bar's lower edge.
    EXPECT_GE(screen->emptyFragment()->mapToScene(QPointF()).y(), app::AppTheme::HEIGHT_APPBAR);
}

TEST_F(ProductScreenTest, AfterPagingOnTheKeptStateReopensThePageThatWasShowing)
{
    testkit::HandClock clock;
    ProductScreen* screen = show(tile(1));
    // Starts near the right edge of the 360 wide stage and moves 250 to the left, which turns page
    // 1 into page 2.
    testkit::drag(kit.stage.stage(), QPointF(300, 300), QPointF(-250, 0));
    clock.advance(1);
    ASSERT_EQ(screen->pager()->horizontalPageIndex(), 2);
    const platform::ScreenProperties kept = screen->screenProperties();
    screen->removeFromParent(true);

    // Opened without data, so page 2 can only come from the kept state; the tile first tapped was
    // at index 1.
    ProductScreen* back = show(QVariant(), kept);
    EXPECT_EQ(back->pager()->horizontalPageIndex(), 2);
    EXPECT_EQ(pageProduct(back), "c103");
}

TEST_F(ProductScreenTest, TheAppBarPriceHasNoBlankBeforeTheCurrency)
{
    ProductScreen* screen = show(tile(0));
    EXPECT_EQ(appBarPrice(screen), "");
    // Changing the cart is enough to update the bar: the callback set in show() runs the screen's
    // handler. The price 12.5 is written with two decimals and the currency directly after it.
    Cart::setProduct(app::CartObject(QJsonObject{{"id", "c102"}, {"price", 12.5}, {"amount", 1}}));
    EXPECT_EQ(appBarPrice(screen), "12.50rub");
}

TEST_F(ProductScreenTest, ThePagesButtonsGoThroughTheAddToCartDecision)
{
    // An amount of 0 beside a popup means that the tap only asked for the popup and put nothing
    // into the cart. Each row uses another product, so the amounts do not add up from row to row.
    const struct
    {
        int index;
        const char* opened;
        int amount;
    } rows[] = {
        {1, "", 1},                             // a plain product: one piece in
        {4, "modifiersPopup c105", 0},          // modifiers
        {5, "multiplePopup c106", 0},           // variants
        {6, "complicatedProductPopup c107", 0}, // ordered by a call-back request
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        opened.clear();
        ProductScreen* screen = show(tile(row.index));
        const QString id = pageProduct(screen);
        // The kind of page decides which button there is to tap: an ordinary page has a plus, a
        // call-back page has one button of its own.
        if (auto* ordinary = qobject_cast<app::ProductRenderer*>(page(screen)))
            testkit::tap(ordinary->addBar()->plusButton());
        else if (auto* callBack = qobject_cast<app::ProductComplicatedRenderer*>(page(screen)))
            testkit::tap(callBack->callBackBar()->button());
        EXPECT_EQ(opened.join(","), row.opened);
        EXPECT_EQ(Cart::getAmountOf(id), row.amount);
        screen->removeFromParent(true);
    }
}

TEST_F(ProductScreenTest, ARefreshKeepsTheSectionsAndTheBarFollowsTheCart)
{
    ProductScreen* screen = show(tile(0));
    auto* card = qobject_cast<app::ProductRenderer*>(page(screen));
    ASSERT_NE(card, nullptr);
    platform::List* sections = card->sectionList();
    ASSERT_EQ(sections->dataProvider()->length(), 4);
    // The title's address and the number of renderers are noted before the tap. Comparing them
    // afterwards shows that the sections were refreshed in place and not built again, which equal
    // contents alone would not prove.
    const platform::DisplayObject* title = sections->rendererAt(0);
    const int renderers = sections->rendererCount();

    testkit::tap(card->addBar()->plusButton());
    kit.stage.validate();
    EXPECT_EQ(Cart::getAmountOf("c101"), 1);
    EXPECT_EQ(page(screen), card);
    EXPECT_EQ(sections->rendererAt(0), title);
    EXPECT_EQ(sections->rendererCount(), renderers);
    EXPECT_TRUE(card->addBar()->minusButton()->isVisible());
    EXPECT_EQ(card->addBar()->amountLabel()->text(), "1");
}

TEST_F(ProductScreenTest, LooksOfAnOrdinaryAndACallBackPage)
{
    // The full picture decoded before, as after a visit of the card.
    const QString source = app::Place::getImageData("i_margherita").source;
    // Stored under the picture's own source, the key by which the cache knows it, so that the
    // saved images do not depend on a download.
    common::CacheManager::addBitmap(source, QImage(":/demo/fixtures/files/pictures/cards/margherita.png"));
    for (const bool signedIn : {true, false}) {
        User::setIsAuthed(signedIn);
        ProductScreen* screen = show(tile(0));
        kit.stage.savePng(signedIn ? "product-card-signed-in" : "product-card-signed-out");
        auto* card = qobject_cast<app::ProductRenderer*>(page(screen));
        ASSERT_NE(card, nullptr);
        // Scrolls to the end, since the card is longer than its view and the first image shows
        // only its top.
        card->sectionList()->setVerticalScrollPosition(card->sectionList()->maxVerticalScrollPosition());
        kit.stage.savePng(signedIn ? "product-card-signed-in-end" : "product-card-signed-out-end");
        screen->removeFromParent(true);
    }
    // The loop ends with the guest signed out, so this page is drawn in that state.
    ProductScreen* screen = show(tile(6));
    auto* callBack = qobject_cast<app::ProductComplicatedRenderer*>(page(screen));
    ASSERT_NE(callBack, nullptr);
    EXPECT_EQ(callBack->callBackBar()->button()->label(), "ASK THE PRICE");
    kit.stage.savePng("product-card-call-back");
}

// The card through the whole app against the demo server: the guest of holder 180 starts with
// the favourites [c101, c404, c107] and may not change c102.
class ProductScreenShellTest : public DispatchFixture
{
protected:
    void SetUp() override
    {
        DispatchFixture::SetUp();
        // The navigator belongs to the main screen, so the app is started before the product
        // screen is added to it. Signing in comes before the request for the favourites.
        startAtMain(QStringLiteral("test.cards"));
        main->navigator()->addScreen(app::Screens::PRODUCT, [] { return new ProductScreen; });
        signIn();
        // As the profile's favourites tab asks for them.
        app::ApiRequests::getProfileFavorites();
        ASSERT_TRUE(waitForCall("ClientUserService/GetFavorites"));
        ASSERT_TRUE(settle());
        // The recording loader is put in only after the set-up calls have settled, so it holds
        // nothing but what the test itself causes. The one in use before is remembered for
        // TearDown.
        mRunLoader = app::ApiRequests::busyLoader();
        app::ApiRequests::setBusyLoader(&loader);
    }
    void TearDown() override
    {
        // Puts the former loader back, because the recording one is a member and dies with the
        // fixture.
        app::ApiRequests::setBusyLoader(mRunLoader);
        DispatchFixture::TearDown();
    }

    // Sends the message that a tap on a menu tile would send and waits for the screen. EXPECT is
    // used because the ASSERT macros need a function returning void; a failed wait is reported and
    // the function still returns.
    ProductScreen* openCard(int index)
    {
        send({{"screen", app::Screens::MENU}, {"operation", "open"}, {"item", tile(index)}, {"type", 2}});
        EXPECT_TRUE(waitForScreen(app::Screens::PRODUCT));
        return activeScreen<ProductScreen>();
    }

    // The title is the first section of the card. The result is null without a page or when that
    // section is of another kind.
    static app::ProductTitleRenderer* titleOf(ProductScreen* screen)
    {
        return page(screen)
                   ? qobject_cast<app::ProductTitleRenderer*>(page(screen)->sectionList()->rendererAt(0))
                   : nullptr;
    }

    // Compares the icon's texture with the shared selected one by identity. The button must have
    // an Image as its default icon, as the cast is used unchecked.
    static bool showsSelected(app::ProductTitleRenderer* title)
    {
        return qobject_cast<platform::Image*>(title->favoriteButton()->defaultIcon())->texture() ==
               app::Assets::productFavoriteSelectedTexture.texture();
    }

    // The card's full picture and its property icons are in place: nothing more to fetch.
    static bool picturesShown(ProductScreen* screen)
    {
        // Looks at page 0 whatever the pager shows, and expects the properties in the third
        // section, so it suits a card opened at index 0.
        auto* page = qobject_cast<app::ProductPageRenderer*>(screen->pager()->rendererAt(0));
        auto* properties = qobject_cast<app::ProductPropertiesRenderer*>(page->sectionList()->rendererAt(2));
        if (!properties || !titleOf(screen)->standardSlot()->isLoaded())
            return false;
        // True for an empty list too, so a product without properties waits for its full picture
        // only.
        return std::all_of(properties->items().cbegin(), properties->items().cend(),
                           [](const app::ProductPropertyRenderer* item) { return item->icon()->isLoaded(); });
    }

    qsizetype updates() const { return server.log().of("ClientUserService", "UpdateFavoriteItem").size(); }

    RecordingLoader loader;

private:
    common::BusyLoaderSink* mRunLoader = nullptr;
};

TEST_F(ProductScreenShellTest, ATapAsksTheServerAndOnlyItsAnswerFlipsTheIcon)
{
    // The test depends on c101 starting as a favourite: the tap below must then ask to turn it
    // off.
    ASSERT_EQ(User::favoriteProducts(), (QStringList{"c101", "c404", "c107"}));
    ProductScreen* screen = openCard(0);
    app::ProductTitleRenderer* title = titleOf(screen);
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->favoriteButton()->isVisible());
    EXPECT_TRUE(showsSelected(title));
    // Waits for the pictures before counting the files. One that arrived late would raise the
    // count and look like a repeated download after the refresh.
    ASSERT_TRUE(testkit::waitUntil([screen] { return picturesShown(screen); }, WAIT_MS));
    const qsizetype fetched = server.files().fetched().size();

    testkit::tap(title->favoriteButton());
    EXPECT_TRUE(showsSelected(title)) << "nothing changes before the answer";
    ASSERT_TRUE(waitForCall("ClientUserService/UpdateFavoriteItem"));
    const demo::LoggedRequest sent = server.log().of("ClientUserService", "UpdateFavoriteItem").last();
    EXPECT_TRUE(sent.body.value("isSigned").toBool());
    EXPECT_TRUE(sent.problems.isEmpty()) << sent.problems.join("; ").toStdString();
    EXPECT_EQ(sent.data.value("item"), "c101");
    EXPECT_EQ(sent.data.value("enabled"), false) << "the opposite of the current state";
    EXPECT_EQ(sent.data.value("accountId"), "1800");
    EXPECT_EQ(sent.data.value("holder").toObject().value("id"), 180);
    EXPECT_TRUE(sent.data.contains("syncSystem"));
    EXPECT_TRUE(loader.shown.isEmpty()) << "not on the busy loader";

    ASSERT_TRUE(settle());
    stage.validate(); // the next frame
    EXPECT_FALSE(User::isFavorite("c101"));
    // The same pointer as before the answer, so the section was updated and not replaced.
    EXPECT_EQ(titleOf(screen), title) << "the same section, refreshed";
    EXPECT_FALSE(showsSelected(title));
    EXPECT_EQ(server.files().fetched().size(), fetched) << "no picture asked for again";
    // This picture belongs to another page; a fetch would mean that the pager had built pages
    // beyond those it needs.
    EXPECT_EQ(server.files().fetchCount("pictures/cards/slow/pepperoni.png"), 0)
        << "no page far away was made";

    auto* card = qobject_cast<app::ProductRenderer*>(screen->pager()->rendererAt(0));
    testkit::tap(card->addBar()->plusButton());
    EXPECT_EQ(app::Cart::getAmountOf("c101"), 1);
    EXPECT_EQ(titleOf(screen), title);
    EXPECT_EQ(server.files().fetched().size(), fetched) << "nor after a plus";
    stage.savePng("product-card-unmarked");
}

TEST_F(ProductScreenShellTest, ARefusedChangeShowsItsToastAndChangesNothing)
{
    // The product at index 1 is c102, the one this guest may not change, so the server answers
    // with a refusal.
    ProductScreen* screen = openCard(1);
    app::ProductTitleRenderer* title = titleOf(screen);
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(showsSelected(title));
    testkit::tap(title->favoriteButton());
    ASSERT_TRUE(waitForCall("ClientUserService/UpdateFavoriteItem"));
    ASSERT_TRUE(settle());
    stage.validate();
    // The request still asks for the opposite of the current state: c102 was not a favourite, so
    // it asks for true.
    EXPECT_EQ(server.log().of("ClientUserService", "UpdateFavoriteItem").last().data.value("enabled"), true);
    ASSERT_FALSE(toastTexts().isEmpty());
    EXPECT_EQ(toastTexts().last(), common::LocaleManager::getTranslate("TOAST_cus601"));
    EXPECT_FALSE(User::isFavorite("c102"));
    EXPECT_FALSE(showsSelected(title));
    // One tap makes one request; the refusal does not set off another try.
    EXPECT_EQ(updates(), 1);
}

TEST_F(ProductScreenShellTest, TheCartAndBackReopenThePageThatWasShowing)
{
    // A QPointer turns null when its object is deleted, so the old screen can be asked about after
    // the app has left it.
    QPointer<ProductScreen> screen = openCard(1);
    // Goes to a page other than the tapped tile's. Reopening from the tile would show index 1 and
    // c102, and reopening from the kept state shows index 3 and c104.
    screen->pager()->scrollToPageIndex(3, 0);
    stage.validate();
    ASSERT_EQ(pageProduct(screen), "c104");

    send({{"screen", app::Screens::BASE}, {"operation", app::Operations::CART}});
    ASSERT_TRUE(waitForScreen(app::Screens::CART));
    send({{"screen", app::Screens::BASE}, {"operation", app::Operations::BACK}});
    ASSERT_TRUE(waitForScreen(app::Screens::PRODUCT));
    ProductScreen* back = activeScreen<ProductScreen>();
    ASSERT_NE(back, nullptr);
    // Either state proves the old screen is no longer used: it may be deleted already, or disposed
    // of and still waiting for deletion. The null test comes first so that a deleted screen is not
    // touched.
    EXPECT_TRUE(screen.isNull() || screen->isDisposed()) << "built anew from the kept state";
    EXPECT_EQ(back->pager()->horizontalPageIndex(), 3);
    EXPECT_EQ(pageProduct(back), "c104") << "not the tile's page";
}

} // namespace
