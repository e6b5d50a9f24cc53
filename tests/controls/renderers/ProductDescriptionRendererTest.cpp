/*
 * Checks the description section of a product card: its header, its wrapped text and the weight
 * beside them. Each case loads the demo menu with the account's weight setting, takes the
 * section's record from the product's card and lays the renderer out at a width of 328. The tests
 * then read visibility, texts and heights from the finished layout.
 */
#include "controls/renderers/ProductDescriptionRenderer.h"

#include "../ShellScreenKit.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "support/DemoMenu.h"

#include <gtest/gtest.h>

namespace {

using app::ProductCardSection;
using app::ProductDescriptionRenderer;

class ProductDescriptionRendererTest : public testing::Test
{
protected:
    // The menu is loaded anew on each call, before the renderer is made, since the record and the
    // weight setting both come from it. Index 1 picks the card's second section, so the product's
    // card must have at least two.
    ProductDescriptionRenderer* show(const QString& productId, const char* weights)
    {
        testkit::loadDemoMenu("cards", "180", "http://127.0.0.1:9/files",
                              {{"MODE_OVENLARK_CLUB_ENABLE_WEIGHT", weights}});
        auto* section = kit.show(new ProductDescriptionRenderer);
        section->setWidth(328);
        section->setData(
            QVariant::fromValue(app::productCardSections(app::Place::getProductById(productId))[1]));
        kit.stage.validate();
        return section;
    }

    ShellScreenKit kit;
};

TEST_F(ProductDescriptionRendererTest, TheWeightShowsCutToWholeGramsOnlyWhileTheAccountShowsWeights)
{
    const struct
    {
        const char* product;
        const char* weights;
        const char* weight; // null: hidden
    } rows[] = {
        {"c101", "Y", "WEIGHT: 250 g"}, // 250.7
        {"c101", "N", nullptr},
        {"c103", "Y", "WEIGHT: 300 g"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.product << row.weights);
        ProductDescriptionRenderer* section = show(row.product, row.weights);
        EXPECT_EQ(section->weightLabel()->isVisible(), row.weight != nullptr);
        EXPECT_EQ(section->weightIcon()->isVisible(), row.weight != nullptr);
        if (row.weight) {
            // 250.7 must read 250: the fraction is dropped, where rounding would give 251.
            EXPECT_EQ(section->weightLabel()->text(), row.weight);
        }
        section->removeFromParent(true);
    }
}

TEST_F(ProductDescriptionRendererTest, AnEmptyDescriptionLeavesTheHeaderAlone)
{
    ProductDescriptionRenderer* empty = show("c103", "N");
    EXPECT_FALSE(empty->descriptionLabel()->isVisible());
    EXPECT_EQ(empty->height(), 38);
    EXPECT_EQ(empty->headerLabel()->text(), "Description");

    ProductDescriptionRenderer* full = show("c101", "Y");
    ASSERT_TRUE(full->descriptionLabel()->isVisible());
    // The weight is switched on for this product, yet the height is still 38 plus the description:
    // the weight adds no height of its own.
    EXPECT_EQ(full->height(), 38 + full->descriptionLabel()->height());
    EXPECT_GT(full->descriptionLabel()->height(), 16 + 20) << "wrapped onto more than one line";
    EXPECT_LE(full->descriptionLabel()->x() + full->descriptionLabel()->width(), 328 - 8);
}

} // namespace
