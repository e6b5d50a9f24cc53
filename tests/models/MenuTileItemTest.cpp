/*
 * Checks how the products and sections of a loaded menu become tiles, and how a level of the menu
 * is listed. The tiles are built from shared state: Place holds the menu, LocaleManager the texts.
 * The fixture therefore prepares both before a test and resets them after it. Tests that vary the
 * layout or the grouping settings load the menu again for every row, and build their tile after
 * that.
 */
#include "models/MenuTileItem.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/MenuLevel.h"
#include "support/CatalogueMenu.h"
#include "theme/AppJson.h"

#include <gtest/gtest.h>

namespace {

using app::MenuLevel;
using app::MenuTileItem;
using app::Place;

class MenuTileItemTest : public testing::Test
{
protected:
    MenuTileItemTest()
    {
        // Texts left by an earlier test go first, then the app's own translations come in before
        // any tile asks for a text.
        common::LocaleManager::reset();
        app::AppJson::addTranslations();
        testkit::loadCatalogueMenu();
    }
    ~MenuTileItemTest() override
    {
        Place::reset();
        common::LocaleManager::reset();
    }

    // Looks the product up at the moment of the call, so the tile reflects the menu loaded last.
    static MenuTileItem tile(const QString& id)
    {
        return MenuTileItem::forLevelProduct(Place::getProductById(id), 0);
    }
};

TEST_F(MenuTileItemTest, PricesNamesAndKinds)
{
    // Whole prices are shown without decimals and others with two: "120 rub", but "99.50 rub". An
    // empty old price means the tile shows none.
    const struct
    {
        const char* id;
        const char* name;
        const char* price;
        const char* oldPrice;
        bool complex;
    } rows[] = {
        {"101", "Margherita", "120 rub", "", false},
        {"102", "Pepperoni", "130 rub", "150 rub", false},
        {"103", "Focaccia", "99.50 rub", "", false},
        // Modifiers with a price from: the from text; from 0: its own price.
        {"104", "Calzone", "from 99.50 rub", "", true},
        {"105", "Your own pizza", "120 rub", "", true},
        // Variants: the name before the splitter.
        {"106", "Cola", "from 60 rub", "", true},
        {"107", "Water", "40 rub", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const MenuTileItem item = tile(row.id);
        EXPECT_EQ(item.name, row.name);
        EXPECT_EQ(item.price, row.price);
        EXPECT_EQ(item.oldPrice, row.oldPrice);
        EXPECT_EQ(item.isComplex, row.complex);
        EXPECT_EQ(item.type, "renderer1");
    }
    EXPECT_EQ(tile("101").description, "Tomato sauce, mozzarella and basil on a thin crust.");
    EXPECT_EQ(tile("101").preview.width, 400);
    EXPECT_TRUE(tile("103").preview.source.isNull()) << "no picture";
}

TEST_F(MenuTileItemTest, TheSplitterCutsBeforeItsFirstOccurrenceOnlyWhenGroupingIsOn)
{
    // The full name is "Cola / 0.33 l". The splitter "o" cuts it at the first "o" and leaves "C";
    // an empty splitter matches nothing useful and must keep the whole name.
    const struct
    {
        const char* grouping;
        const char* splitter;
        const char* name;
    } rows[] = {
        {"Y", " / ", "Cola"},
        {"Y", "o", "C"},
        {"Y", "", "Cola / 0.33 l"},
        {"N", " / ", "Cola / 0.33 l"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.splitter);
        // The grouping settings are passed in with the menu, so a new pair needs a new load.
        testkit::loadCatalogueMenu(1, "http://127.0.0.1:9/files",
                                   {{"MODE_OVENLARK_CLUB_ENABLE_GROUPING_BY_NAME", row.grouping},
                                    {"MODE_OVENLARK_CLUB_GROUPING_BY_NAME_SPLITTER", row.splitter}});
        EXPECT_EQ(tile("106").name, row.name);
    }
}

TEST_F(MenuTileItemTest, TheKindFollowsTheLayoutAndCallBackProducts)
{
    // Layouts 2 and 4 have kinds of their own, while 3 and 0 fall back to "renderer1". A product
    // ordered by call back adds "complicated" to the kind of its layout, as 15 does in layout 2.
    const struct
    {
        int layout;
        const char* id;
        const char* type;
    } rows[] = {
        {2, "15", "renderer2complicated"}, {4, "101", "renderer4"}, {1, "16", "renderer1complicated"},
        {3, "101", "renderer1"},           {0, "101", "renderer1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.layout);
        testkit::loadCatalogueMenu(row.layout);
        EXPECT_EQ(tile(row.id).type, row.type);
    }
    EXPECT_EQ(MenuTileItem::forProduct(Place::getProductById("101"), 3).type, "") << "the favourites choose";
}

TEST_F(MenuTileItemTest, ALevelListsSubSectionsFirstAndSkipsMissingIds)
{
    const app::MenuElements food = MenuLevel::of("1");
    // Stops the test here if the count is wrong, as sections[0] below would otherwise reach past
    // the end of a list.
    ASSERT_EQ(food.categories.size(), 2);
    EXPECT_TRUE(food.products.isEmpty()) << "sub-sections win over products";
    const QVariantList sections = MenuLevel::tiles(food);
    const auto pizza = sections[0].value<MenuTileItem>();
    EXPECT_EQ(pizza.type, MenuTileItem::TYPE_SECTION);
    EXPECT_EQ(pizza.name, "Pizza");
    EXPECT_EQ(pizza.preview.source, "http://127.0.0.1:9/files/pictures/tall.png");

    const QVariantList listed = MenuLevel::tiles(MenuLevel::of("4"));
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[1].value<MenuTileItem>().id, "102");
    EXPECT_EQ(listed[1].value<MenuTileItem>().index, 1)
        << "the index names the product in the shortened level";
    // An unknown id gives an empty level rather than a failure.
    EXPECT_TRUE(MenuLevel::of("12").isEmpty());
    EXPECT_TRUE(MenuLevel::of("nowhere").isEmpty());
}

} // namespace
