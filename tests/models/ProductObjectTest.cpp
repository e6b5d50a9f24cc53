/*
 * Checks how a product of the menu is read from JSON. Three cases are kept apart: a key with a
 * value, an object that lacks the key, and no object at all. Missing numbers are 0 in the second
 * case, but prices and nutrition values are NaN in the third, so a product that was never read
 * cannot pass for a free one. Texts follow the same line with empty and null, except for the
 * parent section, which is null in both.
 */
#include "models/ProductObject.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>

using app::ProductObject;

namespace {

// A literal that does not parse acts as an empty object and shows up as zeros and empty texts.
ProductObject productFrom(const char* json)
{
    return ProductObject(QJsonDocument::fromJson(json).object());
}

} // namespace

TEST(ProductObject, ReadsEveryFieldFromItsKey)
{
    const ProductObject product = productFrom(R"({
        "id": 10, "externalId": "e10", "name": "PIZZA", "description": "PIZZA_TEXT",
        "hasModifiers": true, "price": 120.5, "priceFrom": "99", "lPrice": 300, "amount": 2.9,
        "preview": "p1", "standard": "s1", "isPresent": 1, "weight": 450,
        "fatAmount": 1.5, "carbohydrateAmount": 2.5, "fiberAmount": 3.5, "energyAmount": 800,
        "section_id": 4, "multiple": [{"id": 11}], "multipleId": "m1", "oldPrice": 150,
        "properties": [1, 2], "recommended": 5, "isComplicated": "1", "cookingTime": "15"
    })");
    EXPECT_EQ(product.id, "10");
    EXPECT_EQ(product.externalId, "e10");
    EXPECT_EQ(product.name, "PIZZA");
    EXPECT_EQ(product.description, "PIZZA_TEXT");
    EXPECT_TRUE(product.hasModifiers);
    EXPECT_EQ(product.price, 120.5);
    EXPECT_EQ(product.priceFrom, 99);
    EXPECT_EQ(product.lPrice, 300);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(product.amount, 2);
    EXPECT_EQ(product.preview, "p1");
    EXPECT_EQ(product.standard, "s1");
    EXPECT_TRUE(product.isPresent);
    EXPECT_EQ(product.weight, 450);
    EXPECT_EQ(product.fats, 1.5);
    EXPECT_EQ(product.carbs, 2.5);
    // Some fields are named unlike their keys: farbs comes from "fiberAmount", and parent below
    // from "section_id".
    EXPECT_EQ(product.farbs, 3.5);
    EXPECT_EQ(product.energy, 800);
    EXPECT_EQ(product.parent, "4");
    // Reading an optional without a value is undefined behaviour, so the test must stop here if it
    // is not set.
    ASSERT_TRUE(product.multiple.has_value());
    // The entries stay raw JSON: this id is still the number 11, while the product's own id became
    // a text.
    EXPECT_EQ(product.multiple->at(0).toObject().value("id"), 11);
    EXPECT_EQ(product.multipleId, "m1");
    EXPECT_EQ(product.oldPrice, 150);
    EXPECT_EQ(product.properties, QJsonArray({1, 2}));
    EXPECT_EQ(product.recommended, "5");
    EXPECT_TRUE(product.isComplicatedToOrder);
    EXPECT_EQ(product.cookingTime, 15);
    EXPECT_EQ(product.ELEMENT_TYPE, 2);
}

TEST(ProductObject, ReadsPricesGivenAsTexts)
{
    // An unreadable, empty or null price gives 0 and not NaN, because there was an object to read.
    const std::pair<const char*, double> table[] = {
        {R"({"price": "120.50"})", 120.5},
        {R"({"price": "abc"})", 0},
        {R"({"price": ""})", 0},
        {R"({"price": null})", 0},
        {R"({})", 0},
    };
    for (const auto& [json, price] : table)
        EXPECT_EQ(productFrom(json).price, price) << json;
}

TEST(ProductObject, IsPresentOnlyForNonZeroIntegers)
{
    // The value is read as an integer first: true gives 1, 0.5 is cut to 0, and "Y" is no number
    // at all. CartObject differs and takes "Y" as set.
    const std::pair<const char*, bool> table[] = {
        {R"({"isPresent": "Y"})", false},
        {R"({"isPresent": "1"})", true},
        {R"({"isPresent": 1})", true},
        {R"({"isPresent": true})", true},
        {R"({"isPresent": "0"})", false},
        {R"({"isPresent": 0.5})", false},
        {R"({})", false},
    };
    for (const auto& [json, present] : table)
        EXPECT_EQ(productFrom(json).isPresent, present) << json;
}

TEST(ProductObject, RecommendedFallsBackToRecomItem)
{
    // A zero or an empty text in "recommended" counts as missing and lets "recomItem" through: 0
    // with 17 gives "17", while 5 wins over 17.
    const std::pair<const char*, const char*> table[] = {
        {R"({"recomItem": 17})", "17"},
        {R"({"recommended": 5, "recomItem": 17})", "5"},
        {R"({"recommended": 0, "recomItem": 17})", "17"},
        {R"({"recommended": "", "recomItem": ""})", ""},
        {R"({})", ""},
    };
    for (const auto& [json, recommended] : table) {
        const QString read = productFrom(json).recommended;
        EXPECT_EQ(read, recommended) << json;
        // A null QString equals "" in the comparison above, so null has to be ruled out
        // separately.
        EXPECT_FALSE(read.isNull()) << json;
    }
}

TEST(ProductObject, CopiesTheSectionAsItStands)
{
    // Unlike the recommended id, the section has no fallback: null stays null, "" stays empty, and
    // 0 is a real id that becomes "0".
    EXPECT_TRUE(productFrom(R"({"id": 1})").parent.isNull());
    EXPECT_TRUE(productFrom(R"({"section_id": null})").parent.isNull());
    const QString empty = productFrom(R"({"section_id": ""})").parent;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(productFrom(R"({"section_id": 0})").parent, "0");
}

TEST(ProductObject, EmptySourceGivesEmptiesAndNoSourceGivesAbsentFields)
{
    const ProductObject empty(QJsonObject{});
    EXPECT_FALSE(empty.id.isNull());
    EXPECT_TRUE(empty.id.isEmpty());
    EXPECT_FALSE(empty.recommended.isNull());
    EXPECT_EQ(empty.price, 0);
    EXPECT_EQ(empty.weight, 0);
    // The two lists differ when their key is missing: the variants become an empty array, the
    // properties stay unset.
    EXPECT_EQ(empty.multiple, QJsonArray());
    EXPECT_FALSE(empty.properties.has_value());
    EXPECT_TRUE(empty.parent.isNull());

    // A null value and a bare text both count as no source.
    for (const ProductObject& none : {ProductObject(), ProductObject(QJsonValue()), ProductObject("text")}) {
        EXPECT_TRUE(none.id.isNull());
        EXPECT_TRUE(none.name.isNull());
        EXPECT_TRUE(std::isnan(none.price));
        EXPECT_TRUE(std::isnan(none.energy));
        // The amount is an integer and has no NaN, so 0 is its unread state as well.
        EXPECT_EQ(none.amount, 0);
        EXPECT_FALSE(none.isPresent);
        EXPECT_FALSE(none.multiple.has_value());
    }
}
