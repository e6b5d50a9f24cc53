/*
 * Checks which sections a product's card is made of, in which order, and what each record carries.
 * The menu is loaded into the shared Place, the product is looked up there by id, and
 * productCardSections() turns it into a list. The sections depend on what the product has filled
 * in, while the title also depends on the menu's grouping settings. Tests that change those
 * settings load the menu again before they build the card.
 */
#include "models/ProductCardSection.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "support/DemoMenu.h"

#include <gtest/gtest.h>

namespace {

using app::Place;
using app::ProductCardSection;

// The menu's picture paths are expected behind this prefix; the tests compare the addresses as
// texts.
const QString FILES = QStringLiteral("http://127.0.0.1:9/files");

// Loads the menu before each test and resets the shared state after it, so settings changed by one
// test do not reach the next.
class ProductCardSectionTest : public testing::Test
{
protected:
    ProductCardSectionTest() { load(); }
    ~ProductCardSectionTest() override
    {
        Place::reset();
        common::LocaleManager::reset();
    }

    // Can be called again within a test to replace the settings; without an argument it passes
    // none.
    static void load(const QJsonObject& settings = {})
    {
        testkit::loadDemoMenu(QStringLiteral("cards"), QStringLiteral("180"), FILES, settings);
    }

    static QList<ProductCardSection> sectionsOf(const QString& id)
    {
        return app::productCardSections(Place::getProductById(id));
    }

    // Keeps the order of the sections, so comparing the lists checks their order as well as their
    // presence.
    static QStringList typesOf(const QString& id)
    {
        QStringList types;
        for (const ProductCardSection& section : sectionsOf(id))
            types.append(section.type);
        return types;
    }
};

TEST_F(ProductCardSectionTest, ACardHasTheSectionsItsProductFills)
{
    // One filled value is enough for a section: the weight alone brings the description, the
    // energy alone the values. The title is there even for an unknown id, so first() has an
    // element to return in the tests below.
    const struct
    {
        const char* id;
        QStringList types;
    } rows[] = {
        {"c102", {"title"}},                                        // a bare product
        {"c103", {"title", "description"}},                         // a weight, an empty description
        {"c104", {"title", "values"}},                              // energy alone
        {"c101", {"title", "description", "properties", "values"}}, // everything
        {"c199", {"title"}},                                        // a product the menu lacks
    };
    for (const auto& row : rows)
        EXPECT_EQ(typesOf(row.id), row.types) << row.id;
}

TEST_F(ProductCardSectionTest, RecordsCarryWhatTheirSectionsShow)
{
    const QList<ProductCardSection> full = sectionsOf("c101");
    // The references below point into this list, so a wrong count has to end the test before they
    // are taken.
    ASSERT_EQ(full.size(), 4);

    const ProductCardSection& title = full[0];
    EXPECT_EQ(title.id, "c101");
    EXPECT_EQ(title.title, "Margherita");
    EXPECT_FALSE(title.isPresent);
    EXPECT_EQ(title.standard.source, FILES + "/pictures/cards/margherita.png");
    EXPECT_EQ(title.standard.width, 800);
    EXPECT_EQ(title.standard.height, 600);
    EXPECT_EQ(title.preview.source, FILES + "/pictures/cards/margherita-small.png");

    EXPECT_EQ(full[1].description,
              "Tomato sauce, mozzarella and basil on a thin crust, baked in a stone oven.");
    // 250.7 has no exact binary form, hence the comparison with a small tolerance; 11.5 below is
    // exact.
    EXPECT_DOUBLE_EQ(full[1].weight, 250.7);

    // The id the property table lacks is left out; the others keep the product's order.
    const QList<ProductCardSection::Property>& items = full[2].items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id, "p1");
    EXPECT_EQ(items[0].title, "Spicy");
    EXPECT_EQ(items[0].source, FILES + "/pictures/cards/spicy.png");
    EXPECT_EQ(items[1].id, "p2");

    const ProductCardSection& values = full[3];
    EXPECT_EQ(values.energy, 250);
    EXPECT_EQ(values.farbs, 11.5) << "from the menu data's fiberAmount";
    EXPECT_EQ(values.fats, 9);
    EXPECT_EQ(values.carbs, 31);

    // Copied, not referenced: the list is a temporary that is gone after this statement.
    const ProductCardSection weightOnly = sectionsOf("c103")[1];
    EXPECT_EQ(weightOnly.description, "");
    EXPECT_EQ(weightOnly.weight, 300);

    const ProductCardSection energyOnly = sectionsOf("c104")[1];
    EXPECT_EQ(energyOnly.energy, 250);
    // One sum covers three fields: a NaN in any of them would carry through and fail the check.
    EXPECT_EQ(energyOnly.farbs + energyOnly.fats + energyOnly.carbs, 0);
}

TEST_F(ProductCardSectionTest, TheTitleEndsBeforeTheFirstSplitterOnlyWhileGroupingIsOn)
{
    // The splitter occurs twice in "Lemonade / small / cold". Cutting at the last one would leave
    // "Lemonade / small", so the first row tells the two apart.
    const struct
    {
        const char* grouping;
        const char* splitter;
        const char* title;
    } rows[] = {
        {"Y", " / ", "Lemonade"},
        {"Y", "", "Lemonade / small / cold"},
        {"N", " / ", "Lemonade / small / cold"},
    };
    for (const auto& row : rows) {
        load({{"MODE_OVENLARK_CLUB_ENABLE_GROUPING_BY_NAME", row.grouping},
              {"MODE_OVENLARK_CLUB_GROUPING_BY_NAME_SPLITTER", row.splitter}});
        EXPECT_EQ(sectionsOf("c106").first().title, row.title) << row.grouping << " '" << row.splitter << "'";
    }
}

TEST_F(ProductCardSectionTest, APresentsTitleSaysSo)
{
    // The flag is set on the test's own copy, not through the menu.
    app::ProductObject present = Place::getProductById("c102");
    present.isPresent = true;
    EXPECT_TRUE(app::productCardSections(present).first().isPresent);
}

} // namespace
