/*
 * Checks the cart's rules for filing, counting, pricing and dropping lines. Options chosen for a
 * product are recorded by Cart::getModifiersId(), which returns a text key; a line carries only
 * that key, and prices and orders look the options up by it. A test therefore makes the key first,
 * then sets lines and reads amounts, totals or lists. Cart is static, so the fixture loads the
 * menu for each test and counts change callbacks, which show which calls report a change.
 */
#include "data/MenuFixture.h"

#include <QJsonArray>

using app::Cart;
using app::CartObject;

namespace {

// Without a modifiersId the line is a plain one, filed by its product id alone.
CartObject line(const QString& id, int amount, double price = 100, const QString& modifiersId = QString())
{
    return CartObject(
        QJsonObject{{"id", id}, {"amount", amount}, {"price", price}, {"modifiersId", modifiersId}});
}

CartObject present(const QString& id, int amount, const QString& presentType = QString())
{
    return CartObject(QJsonObject{
        {"id", id}, {"amount", amount}, {"price", 150}, {"isPresent", true}, {"presentType", presentType}});
}

QJsonObject modifier(const QString& id, int amount, double price)
{
    return {{"id", id}, {"amount", amount}, {"price", price}};
}

// Cheese 5 twice at 50 and sauce 12 once at 30: 130 per unit.
QJsonObject cheeseAndSauce(double cheesePrice = 50)
{
    return {{"5", modifier("5", 2, cheesePrice)}, {"12", modifier("12", 1, 30)}};
}

// Joins the id and the set key of each line in list order, so one comparison checks the lines,
// their sets and their order.
QStringList idsOf(const QList<CartObject>& lines)
{
    QStringList ids;
    for (const CartObject& cartLine : lines)
        ids.append(cartLine.id + cartLine.modifiersId);
    return ids;
}

class CartTest : public fixtures::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        loadMenu();
        Cart::setCartChangeCallback([this] { ++changes; });
    }

    // Counts change callbacks since SetUp(), which registers the callback after the menu is
    // loaded.
    int changes = 0;
};

TEST_F(CartTest, KeysAModifierSetByItsSortedIdsAndAmounts)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce());
    // The ids are sorted as text, so "12" comes before "5". Each option adds "id:amount;" after
    // the leading "_", and prices stay out of the key.
    EXPECT_EQ(key, "_12:1;5:2;");
    EXPECT_EQ(Cart::getModifiers(key).size(), 2);
    EXPECT_EQ(Cart::getModifiersId({}), "_");
    // The key is well formed, but no set was recorded under it, and getModifiers() looks keys up
    // instead of parsing them.
    EXPECT_TRUE(Cart::getModifiers("_1:1;").isEmpty());
}

TEST_F(CartTest, LinesWithAModifierSetAddUpAndOthersAreReplaced)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce());
    // The first two calls share a key and add up to 2 + 1 = 3. One cheese instead of two makes
    // another key and so a second line.
    Cart::setProduct(line("101", 2, 350, key));
    Cart::setProduct(line("101", 1, 350, key));
    Cart::setProduct(line("101", 1, 350, Cart::getModifiersId({{"5", modifier("5", 1, 50)}})));
    EXPECT_EQ(idsOf(Cart::productList()), QStringList({"101_12:1;5:2;", "101_5:1;"}));
    EXPECT_EQ(Cart::getAmountOf("101", key), 3);
    EXPECT_EQ(Cart::getAmountOf("101"), 0) << "a product with modifiers has no plain line";

    Cart::setProduct(line("201", 1, 90));
    // A plain line takes the new amount and price as given: 3 at 95, not 1 + 3.
    Cart::setProduct(line("201", 3, 95));
    EXPECT_EQ(Cart::productList().size(), 3);
    EXPECT_EQ(Cart::getAmountOf("201"), 3);
    EXPECT_EQ(Cart::getPriceOf("201"), 95) << "the given line replaced the stored one";
    EXPECT_EQ(changes, 5);
}

TEST_F(CartTest, ALineForTheTopGoesFirst)
{
    for (const char* id : {"201", "202", "104"})
        Cart::setProduct(line(id, 1));
    Cart::setProduct(line("103", 4), true);
    EXPECT_EQ(idsOf(Cart::productList()), QStringList({"103", "201", "202", "104"}));
    // The line put on top moved the others down by one. Updating them by id shows that the lookup
    // followed; a stale position would change a wrong line or add a new one.
    for (const char* id : {"201", "202", "104"}) {
        Cart::setProduct(line(id, 2));
        EXPECT_EQ(Cart::getAmountOf(id), 2) << id;
    }
    EXPECT_EQ(Cart::productList().size(), 4);
}

TEST_F(CartTest, TotalsCountOptionsAndLeavePresentsOut)
{
    const QString key = Cart::getModifiersId({{"5", modifier("5", 1, 50)}, {"12", modifier("12", 2, 30)}});
    Cart::setProduct(line("101", 2, 300, key));
    Cart::setProduct(line("201", 3, 90));
    Cart::setPresent(present("301", 1));
    // The options cost 50 + 2 * 30 = 110, so a unit of 101 is 300 + 110 = 410 and two are 820.
    // Three of 201 at 90 make 270. The present's 150 has a price of its own but is in no total.
    EXPECT_DOUBLE_EQ(Cart::totalPrice(), 820 + 270);
    EXPECT_DOUBLE_EQ(Cart::getPriceOf("101", key), 410);
    EXPECT_DOUBLE_EQ(Cart::getPriceOf("301"), 150);
    EXPECT_EQ(Cart::productAmount(), 5);
    EXPECT_EQ(Cart::totalAmount(), 5);
    EXPECT_EQ(Cart::presentAmount(), 1);
}

TEST_F(CartTest, ANewRecordOfASetReplacesTheOldPrices)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce(50));
    Cart::setProduct(line("101", 1, 300, key));
    EXPECT_DOUBLE_EQ(Cart::totalPrice(), 430);
    // The key holds no prices, so recording the set again returns the same key and overwrites the
    // record. The line in the cart isn't touched, yet its total goes from 300 + 2 * 50 + 30 = 430
    // to 300 + 2 * 70 + 30 = 470.
    EXPECT_EQ(Cart::getModifiersId(cheeseAndSauce(70)), key);
    EXPECT_DOUBLE_EQ(Cart::totalPrice(), 470);
    EXPECT_EQ(Cart::productsForOrder().at(0)["modifiers"]["5"]["price"], 70);
}

TEST_F(CartTest, AnotherAccountForgetsTheModifierSets)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce());
    // What drops the sets is a change of the owner's id, not the call itself.
    app::Place::setOwnerInfo(fixtures::account("42"));
    EXPECT_EQ(Cart::getModifiers(key).size(), 2) << "the same account keeps them";
    app::Place::setOwnerInfo(fixtures::account("43"));
    EXPECT_TRUE(Cart::getModifiers(key).isEmpty());
}

TEST_F(CartTest, ClearingKeepsTheModifierSets)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce());
    Cart::setProduct(line("101", 1, 300, key));
    Cart::addRecommended("201");
    Cart::clear();
    EXPECT_TRUE(Cart::productList().isEmpty());
    EXPECT_TRUE(Cart::recommendedList().isEmpty());
    EXPECT_EQ(Cart::getModifiers(key).size(), 2);
    // The old key is used without recording the set again, and still gives 300 + 130 = 430.
    Cart::setProduct(line("101", 1, 300, key));
    EXPECT_DOUBLE_EQ(Cart::getPriceOf("101", key), 430);
    // The two setProduct() calls account for two of these, so addRecommended() and clear()
    // together report one.
    EXPECT_EQ(changes, 3);
}

TEST_F(CartTest, NegativeAmountsAreStoredAsZero)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce());
    Cart::setProduct(line("201", -2));
    Cart::setProduct(line("101", 2, 300, key));
    // Lines with a set add up, so this is 2 - 5 = -3, and the sum is raised to zero, not just the
    // given amount.
    Cart::setProduct(line("101", -5, 300, key));
    Cart::setPresent(present("301", -1));
    EXPECT_EQ(Cart::getAmountOf("201"), 0);
    EXPECT_EQ(Cart::getAmountOf("101", key), 0);
    EXPECT_EQ(Cart::getAmountOf("301"), 0);
    EXPECT_DOUBLE_EQ(Cart::totalPrice(), 0);
}

TEST_F(CartTest, ZeroLinesStayUntilTheyAreRemoved)
{
    for (const char* id : {"201", "202", "104"})
        Cart::setProduct(line(id, 1));
    Cart::setPresent(present("301", 1));
    Cart::setPresent(present("302", 1));
    Cart::addRecommended("202");
    Cart::addRecommended("104");
    // An amount of zero keeps the line in its list; only removeZeroItems() takes it out.
    Cart::setProduct(line("202", 0));
    Cart::setPresent(present("301", 0));
    EXPECT_EQ(Cart::productList().size(), 3);
    EXPECT_EQ(Cart::presentList().size(), 2);

    const int changesBefore = changes;
    // The removal doesn't call the change callback. It also drops the recommended mark of 202,
    // whose line goes, and keeps that of 104.
    Cart::removeZeroItems();
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(idsOf(Cart::productList()), QStringList({"201", "104"}));
    EXPECT_EQ(idsOf(Cart::presentList()), QStringList({"302"}));
    EXPECT_EQ(Cart::recommendedList(), QJsonArray({QJsonObject{{"id", "104"}}}));
    // 104 has moved from the third place to the second, so the update works only if the positions
    // were counted anew.
    Cart::setProduct(line("104", 5));
    EXPECT_EQ(Cart::getAmountOf("104"), 5);
    EXPECT_EQ(Cart::productList().size(), 2) << "indexes are consecutive again";
    EXPECT_EQ(Cart::getAmountOf("302"), 1);
}

// Filing, looking up and dropping a line follow one key rule: a set key counts only for a
// menu product with modifiers.
TEST_F(CartTest, ALineDownToZeroIsFoundByItsKeyAndRemoved)
{
    const QString withSet = Cart::getModifiersId(cheeseAndSauce());
    struct Row
    {
        const char* what;
        QString id;
        QString modifiersId;
    };
    // Only the first row is filed with its set key. For the plain product and the one missing from
    // the menu the key is ignored, and it must be ignored alike when filing, looking up and
    // removing.
    const Row rows[] = {
        {"a product with modifiers", "101", withSet},
        {"a plain product given a set key", "201", "_"},
        {"a product the menu lacks", "gone", "_5:1;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cart::reset();
        Cart::setProduct(line(row.id, 2, 100, row.modifiersId));
        EXPECT_EQ(Cart::getAmountOf(row.id, row.modifiersId), 2);
        // Both rules end at zero here: a line with a set adds up to 2 - 2 = 0, and a replaced line
        // takes -2, which is stored as zero.
        Cart::setProduct(line(row.id, -2, 100, row.modifiersId));
        EXPECT_EQ(Cart::getAmountOf(row.id, row.modifiersId), 0);
        ASSERT_EQ(Cart::productList().size(), 1);

        Cart::removeZeroItems();
        EXPECT_TRUE(Cart::productList().isEmpty());
        // Setting the line again must make a new one. A position left behind for the removed line
        // would lead to a place that no longer exists.
        Cart::setProduct(line(row.id, 1, 100, row.modifiersId));
        EXPECT_EQ(Cart::productList().size(), 1);
        EXPECT_EQ(Cart::getAmountOf(row.id, row.modifiersId), 1);
    }
}

TEST_F(CartTest, CountsAProductOverAllItsSets)
{
    Cart::setProduct(line("101", 2, 300, Cart::getModifiersId(cheeseAndSauce())));
    // Even an empty set has a key, "_", so a product with modifiers never gets a line under its
    // plain id. Its count over all sets is 2 + 1 = 3.
    Cart::setProduct(line("101", 1, 300, Cart::getModifiersId({})));
    Cart::setProduct(line("201", 4));
    EXPECT_EQ(Cart::getAmountOf("101"), 0) << "no line of the plain id";
    EXPECT_EQ(Cart::productAmountOf("101"), 3);
    EXPECT_EQ(Cart::productAmountOf("201"), 4);
    EXPECT_EQ(Cart::productAmountOf("404"), 0);
}

TEST_F(CartTest, PreparesTheLinesForTheOrder)
{
    const QString key = Cart::getModifiersId(cheeseAndSauce());
    Cart::setProduct(line("101", 1, 300, key));
    Cart::setProduct(line("201", 2, 90));
    Cart::setPresent(present("301", 1, "steps"));

    const QJsonArray products = Cart::productsForOrder();
    ASSERT_EQ(products.size(), 2);
    // For an order the key is replaced by the options themselves, and a plain line gets neither.
    // Presents keep their modifiersId, and their presentType goes out as "type".
    for (const QJsonValue product : products)
        EXPECT_FALSE(product.toObject().contains("modifiersId"));
    EXPECT_EQ(products[0]["modifiers"].toObject(), cheeseAndSauce());
    EXPECT_FALSE(products[1].toObject().contains("modifiers"));
    EXPECT_EQ(products[1]["amount"], 2);

    const QJsonArray presents = Cart::presentsForOrder();
    EXPECT_EQ(presents[0]["type"], "steps");
    EXPECT_TRUE(presents[0].toObject().contains("modifiersId"));
}

TEST_F(CartTest, KeepsLinesOfProductsTheMenuLacks)
{
    // An empty id and an id unknown to the menu are both accepted, and each is found again by what
    // it was set with.
    Cart::setProduct(line("", 1, 10));
    Cart::setProduct(line("gone", 2, 20, "_5:1;"));
    EXPECT_EQ(Cart::getAmountOf(""), 1);
    EXPECT_EQ(Cart::getAmountOf("gone", "_5:1;"), 2);
    EXPECT_EQ(changes, 2);
}

TEST_F(CartTest, MarksRecommendedProductsOnce)
{
    Cart::addRecommended("201");
    Cart::addRecommended("201");
    Cart::addRecommended("202");
    Cart::removeRecommended("404");
    // One removal clears 201 although it was added twice, so the second mark was never stored.
    // Removing 404, which has no mark, does nothing.
    Cart::removeRecommended("201");
    EXPECT_EQ(Cart::recommendedList(), QJsonArray({QJsonObject{{"id", "202"}}}));
}

} // namespace
