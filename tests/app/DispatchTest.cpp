/*
 * Replays a past order from the order details probe and checks what reaches the cart and which
 * toast the guest sees.
 */
#include "DispatchFixture.h"

#include "data/Cart.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

using app::Cart;
using app::Screens;

namespace {

class DispatchTest : public DispatchFixture
{
};

} // namespace

TEST_F(DispatchTest, RepeatingAnOrderSkipsTheProductsTheMenuNoLongerHasAndSaysSo)
{
    startAtMain();
    open(Screens::PROFILE);
    open(Screens::ORDER_DETAILS);
    echoKeys({"TOAST_REPEAT_ORDER_PRODUCTS_MISSING"});
    const QJsonObject order{{"id", "1001"},
                            {"products", QJsonArray{QJsonObject{{"id", "101"}, {"amount", 2}},
                                                    QJsonObject{{"id", "no-such-product"}, {"amount", 1}}}}};

    // Product 101 goes into the cart with its amount of 2, while no-such-product is dropped and
    // raises the toast, so the cart list has one entry instead of two.
    send({{"screen", Screens::ORDER_DETAILS}, {"operation", app::Operations::REPEAT}, {"item", order}});
    ASSERT_TRUE(waitForScreen(Screens::CART));
    ASSERT_EQ(Cart::productList().size(), 1);
    EXPECT_EQ(Cart::productList().first().id, "101");
    EXPECT_EQ(Cart::productList().first().amount, 2);
    EXPECT_EQ(toastTexts(), QStringList{"TOAST_REPEAT_ORDER_PRODUCTS_MISSING"});
}
