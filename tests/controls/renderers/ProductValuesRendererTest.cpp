/*
 * Checks the nutrition section of a product card: four equal columns, each one label with a name
 * above its number. Each row of the table takes a product's last card section and lays it out at a
 * width of 328.
 */
#include "controls/renderers/ProductValuesRenderer.h"

#include "../ShellScreenKit.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"
#include "support/DemoMenu.h"

#include <gtest/gtest.h>

namespace {

using app::ProductValuesRenderer;

TEST(ProductValuesRendererTest, FourColumnsOfLabelAndNumberTheProteinsFromFiberAmount)
{
    ShellScreenKit kit;
    testkit::loadDemoMenu("cards", "180", "http://127.0.0.1:9/files");
    const struct
    {
        const char* product;
        // Numbers in the order of the labels below. Missing values read "0", and 11.5 keeps its
        // fraction while whole numbers show none.
        QStringList numbers;
    } rows[] = {
        {"c104", {"250", "0", "0", "0"}}, // energy alone
        {"c101", {"250", "11.5", "9", "31"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.product);
        auto* section = kit.show(new ProductValuesRenderer);
        section->setWidth(328);
        section->setData(
            QVariant::fromValue(app::productCardSections(app::Place::getProductById(row.product)).last()));
        kit.stage.validate();
        EXPECT_EQ(section->height(), 117);
        const QStringList labels{"Kcal", "Proteins", "Fats", "Carbs"};
        for (int i = 0; i < 4; ++i) {
            const platform::Label* column = section->columns()[i];
            EXPECT_EQ(column->text(), labels[i] + "\n" + row.numbers[i]);
            // The columns share the width without gaps: 328 / 4 = 82, so they start at 0, 82, 164
            // and 246.
            EXPECT_EQ(column->x(), 82 * i);
            EXPECT_EQ(column->width(), 82);
        }
        section->removeFromParent(true);
    }
}

} // namespace
