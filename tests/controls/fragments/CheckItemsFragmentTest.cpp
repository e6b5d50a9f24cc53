/*
 * Turns checks given as JSON into receipts, first as plain data and then as renderers on a stage.
 * The data tests pass a CheckDetails to the static rowsFor, or an option to sumOf, and compare the
 * results without building a fragment. The stage tests show a fragment, hand it a check through
 * setData and validate or render the stage before they read rows, sizes or pixels. Every test
 * starts with the cart menu loaded, because a product's title comes from the menu by its id and
 * not from the check.
 */
#include "controls/fragments/CheckItemsFragment.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/CheckItemsModifierRenderer.h"
#include "controls/renderers/CheckItemsRenderer.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "support/CartMenu.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/DeliveryType.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::CheckDetails;
using app::CheckItemsFragment;
using app::DeliveryType;

// Expected titles are looked up by key, so new wording in the vocabulary does not break the cases.
// Amounts and their currency are written out by hand instead.
QString translated(const char* key)
{
    return common::LocaleManager::getTranslate(QString::fromLatin1(key));
}

// {title, price} of every row, the titles' keys translated.
QList<std::pair<QString, QString>> receipt(const QJsonObject& check, int kind)
{
    QList<std::pair<QString, QString>> rows;
    // The rows' comments and looks are dropped here, so a comparison covers order, titles and
    // prices; the test of the lines below reads the rest.
    for (const app::CheckRow& row : CheckItemsFragment::rowsFor(CheckDetails(check), kind))
        rows.append({row.title, row.price});
    return rows;
}

class CheckItemsFragmentTest : public testing::Test
{
protected:
    // Members are constructed before this body runs, so the kit already exists when the menu is
    // loaded.
    CheckItemsFragmentTest() { testkit::loadCartMenu(); }

    ShellScreenKit kit;
};

TEST_F(CheckItemsFragmentTest, TheSummaryRowsFollowTheDeliveryKindAndThePrices)
{
    const QString basket = translated("SCREEN_CHECK_ITEMS_TITLE_PRICE_WITHOUT_DISCOUNT");
    const QString discount = translated("SCREEN_CHECK_ITEMS_TITLE_DISCOUNT");
    const QString delivery = translated("SCREEN_CHECK_ITEMS_TITLE_PRICE_DELIVERY");
    const QString total = translated("SCREEN_CHECK_ITEMS_TITLE_PRICE_TOTAL");
    const QJsonObject prices{{"basket", 1000}, {"discount", 100}, {"delivery", 150}};
    // The total is the basket less the discount plus the delivery: 1000 - 100 + 150 = 1050 for the
    // courier. Self-pickup ignores the delivery price, so 900 is left. A delivery set by the
    // manager keeps its row but shows a text, and its 150 stays out of the total. A discount of 0
    // drops its row, while a delivery of 0 keeps one that reads as free. Whole amounts have no
    // decimals, others have two.
    const struct
    {
        const char* name;
        QJsonObject prices;
        int kind;
        // The lists are compared whole, so a missing, extra or misplaced row fails the case.
        QList<std::pair<QString, QString>> rows;
    } cases[] = {
        {"courier",
         prices,
         DeliveryType::COURIER,
         {{basket, "1000 rub"}, {discount, "100 rub"}, {delivery, "150 rub"}, {total, "1050 rub"}}},
        {"self-pickup",
         prices,
         DeliveryType::SELF,
         {{basket, "1000 rub"}, {discount, "100 rub"}, {total, "900 rub"}}},
        {"set by the manager",
         QJsonObject{
             {"basket", 1000}, {"discount", 100}, {"delivery", 150}, {"deliveryIsSetByManager", true}},
         DeliveryType::COURIER,
         {{basket, "1000 rub"},
          {discount, "100 rub"},
          {delivery, translated("screen_check_items_value_price_delivery_set_by_manager")},
          {total, "900 rub"}}},
        {"free delivery, no discount",
         QJsonObject{{"basket", 99.5}, {"discount", 0}, {"delivery", 0}},
         DeliveryType::COURIER,
         {{basket, "99.50 rub"},
          {delivery, translated("screen_check_items_value_price_delivery_free")},
          {total, "99.50 rub"}}},
        {"no prices at all", QJsonObject{}, DeliveryType::RESTAURANT, {{basket, "0 rub"}, {total, "0 rub"}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The prices key is present even in the last case, which therefore covers an empty prices
        // object and not an absent one.
        EXPECT_EQ(receipt(QJsonObject{{"prices", test.prices}}, test.kind), test.rows);
    }
}

TEST_F(CheckItemsFragmentTest, LinesShowWhatIsChargedAndWhatItCostBeforeTheDiscount)
{
    // A line's price is dPrice times amount and its comment is price times amount: 100 x 2 = 200
    // against 120 x 2 = 240 for the first product. The second has equal prices and so no comment.
    // The third has an id without a menu entry and no prices, and still gets its row.
    const QJsonObject check{
        {"products", QJsonArray{QJsonObject{{"id", "101"}, {"price", 120}, {"dPrice", 100}, {"amount", 2}},
                                QJsonObject{{"id", "102"}, {"price", 250}, {"dPrice", 250}, {"amount", 1}},
                                QJsonObject{{"id", "gone"}, {"amount", 3}}}},
        {"presents", QJsonArray{QJsonObject{{"id", "110"}, {"dPrice", 150}, {"amount", 2}}}},
        {"prices", QJsonObject{{"basket", 490}}}};
    const QList<app::CheckRow> rows = CheckItemsFragment::rowsFor(CheckDetails(check), DeliveryType::SELF);
    // Three products, one present, the basket and the total make six; self-pickup adds no delivery
    // row. This has to be an ASSERT, as the lines below index up to 5.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].title, "2x Tomato soup");
    EXPECT_EQ(rows[0].price, "200 rub");
    EXPECT_EQ(rows[0].comment, "240 rub");
    EXPECT_TRUE(rows[0].isBold && rows[0].isSeparated && !rows[0].isColored);
    EXPECT_EQ(rows[1].comment, "") << "no discount, no comment";
    EXPECT_EQ(rows[2].title, "3x ") << "a product the menu lacks";
    EXPECT_EQ(rows[2].price, "0 rub") << "no dPrice counts 0, never nan";
    // A present counts like a product, 150 x 2 = 300, but in points.
    EXPECT_EQ(rows[3].price, "300") << "points, no currency";
    EXPECT_TRUE(rows[3].isPresent);
    EXPECT_TRUE(rows[5].isBold && rows[5].isColored);
}

TEST_F(CheckItemsFragmentTest, AnOptionAddsItsPriceTimesBothAmounts)
{
    // The sum is the unit price times amount times productAmount, and the unit price is dPrice
    // unless that is 0 or absent, when price is taken. So 30 x 2 x 3 = 180 in the first case and
    // 20 x 1 x 2 = 40 in the second. In the third, 1.7 is cut to 1 and the absent productAmount
    // counts as 1, which gives 30. Without either price the sum is 0.
    const struct
    {
        QJsonObject option;
        double sum;
    } options[] = {
        {{{"id", "3"}, {"price", 30}, {"dPrice", 0}, {"amount", 2}, {"productAmount", 3}}, 180},
        {{{"id", "3"}, {"price", 30}, {"dPrice", 20}, {"amount", 1}, {"productAmount", 2}}, 40},
        {{{"id", "3"}, {"price", 30}, {"amount", 1.7}}, 30},
        {{{"id", "3"}, {"amount", 2}, {"productAmount", 2}}, 0},
    };
    for (const auto& test : options)
        EXPECT_EQ(app::CheckItemsModifierRenderer::sumOf(test.option), test.sum);
}

TEST_F(CheckItemsFragmentTest, ThePoolKeepsItsRowsAndShowsOnlyThoseInUse)
{
    auto* fragment = kit.show(new CheckItemsFragment(328));
    // Makes a check of equal lines, each a product of 200 with an option of 30, hence 230 a line
    // in the basket. The options come as an object keyed by name instead of an array, which the
    // fragment must also accept.
    const auto checkOf = [](int lines) {
        QJsonArray products;
        for (int line = 0; line < lines; ++line)
            products.append(QJsonObject{
                {"id", "105"},
                {"price", 200},
                {"dPrice", 200},
                {"amount", 1},
                {"modifiers", QJsonObject{{"a", QJsonObject{{"id", "3"}, {"amount", 1}, {"price", 30}}}}}});
        return CheckDetails(
            QJsonObject{{"products", products}, {"prices", QJsonObject{{"basket", 230 * lines}}}});
    };
    fragment->setData(checkOf(8));
    kit.stage.validate();
    // The pool may hold more rows than are in use: 12 here for the 11 shown.
    EXPECT_EQ(fragment->pool().size(), 12);
    EXPECT_EQ(fragment->shownRows().size(), 11) << "8 lines, basket, courier delivery, total";
    ASSERT_EQ(fragment->shownRows().first()->options().size(), 1) << "an object of options";
    EXPECT_EQ(fragment->shownRows().first()->options().first()->priceLabel()->text(), "30 rub");
    kit.stage.savePng("check-receipt");

    // The address is kept to prove identity later: an equal text would not tell a kept option line
    // from a new one.
    const app::CheckItemsModifierRenderer* firstOption = fragment->shownRows().first()->options().first();

    // Going from 8 lines to 5 leaves 5 + 3 = 8 rows: indexes 0 to 4 are products, 5 is the basket,
    // 6 the delivery and 7 the total. Rows 5 to 7 were product lines before, so whatever a product
    // line sets must be undone on reuse.
    fragment->setData(checkOf(5));
    kit.stage.validate();
    EXPECT_EQ(fragment->pool().size(), 12) << "rows are kept, not removed";
    const QList<app::CheckItemsRenderer*> shown = fragment->shownRows();
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.first()->options().first(), firstOption) << "an unchanged line keeps its option lines";
    EXPECT_TRUE(shown[5]->options().isEmpty()) << "a line's row now shows the basket";
    // Rows that were product lines take the summary rows' looks.
    EXPECT_FALSE(shown[5]->priceLabel()->textFormat().bold);
    EXPECT_TRUE(shown[7]->priceLabel()->textFormat().bold);
    EXPECT_EQ(shown[7]->priceLabel()->textFormat().color,
              QRgb(app::AppTheme::color(app::ColorName::primary)));
    EXPECT_GT(fragment->height(), 0);
}

TEST_F(CheckItemsFragmentTest, TheTornEdgeRepeatsItsChevronAcrossTheWidth)
{
    // A dark ground shows the edge's teeth.
    platform::Image* ground = kit.stage.add(app::Assets::getQuad(0x000000));
    // The ground covers more than the fragment, so the gaps between the teeth show black wherever
    // the edge is cut out.
    ground->setSize(360, 640);
    auto* fragment = kit.show(new CheckItemsFragment(328));
    fragment->setPos(16, 16);
    fragment->setData(CheckDetails(QJsonObject{{"prices", QJsonObject{{"basket", 100}}}}));
    const QImage picture = kit.stage.render();
    kit.stage.savePng("check-receipt-edge");

    const platform::Texture chevron = app::Assets::checkBackgroundTexture;
    // A chevron of no width would make the period 0, and the loop below would then compare pixels
    // with themselves.
    ASSERT_GT(chevron.width(), 0);
    // Layout is in points and the rendered picture in pixels, so positions and widths are
    // multiplied by the scale before a pixel is read.
    const qreal scale = kit.stage.stage().scaleFactor();
    const QColor paper = QColor::fromRgb(app::AppTheme::color(app::ColorName::screen_check_bg));
    // Across the middle of the teeth at the foot: paper and ground in turn, one tooth per
    // chevron width.
    const int row = int((fragment->y() + fragment->height() - chevron.height() / 2) * scale);
    const int left = int(fragment->x() * scale);
    const int period = int(chevron.width() * scale);
    int paperPixels = 0, groundPixels = 0;
    // The bound keeps x + period inside the fragment's width, so the pixel one tooth further on
    // still belongs to the edge.
    for (int x = left; x + period < left + int(fragment->width() * scale); ++x) {
        const QColor here = picture.pixelColor(x, row);
        ASSERT_EQ(here, picture.pixelColor(x + period, row)) << "at " << x - left;
        // An evenly coloured row would repeat perfectly too. Counting both colours proves that the
        // row really cuts through the teeth; blended pixels at the slopes count as neither.
        paperPixels += here == paper;
        groundPixels += here == Qt::black;
    }
    EXPECT_GT(paperPixels, 0);
    EXPECT_GT(groundPixels, 0);
}

} // namespace
