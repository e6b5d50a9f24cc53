/*
 * Checks that a recommended product's card writes its price in full, without grouping or exponent,
 * and writes 0 where the price is not a number.
 */
#include "controls/renderers/CartRecommendedRenderer.h"

#include "../ShellScreenKit.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"
#include "support/CartMenu.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CartRecommendedRendererTest, ThePriceIsAPlainNumberWithEveryDigit)
{
    ShellScreenKit kit;
    testkit::loadCartMenu();
    // A six-digit general format would round 12999.99 to 13000 and write 1250000 as 1.25e+06, so
    // these rows catch it.
    const struct
    {
        double price;
        QString text;
    } rows[] = {
        {99.5, "99.5 rub"},
        {12999.99, "12999.99 rub"},
        {1250000, "1250000 rub"},
        {NAN, "0 rub"},
    };
    for (const auto& row : rows) {
        app::ProductObject bread = app::Place::getProductById("109");
        bread.price = row.price;
        auto* card = kit.show(new app::CartRecommendedRenderer(bread));
        EXPECT_EQ(card->priceLabel()->text(), row.text) << row.price;
        card->removeFromParent(true);
    }
}

} // namespace
