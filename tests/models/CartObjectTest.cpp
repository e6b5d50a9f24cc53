/*
 * Checks how a cart line turns loosely typed JSON into its fields, derives its renderer kind and
 * writes itself back.
 */
#include "models/CartObject.h"

#include <gtest/gtest.h>

using app::CartObject;

TEST(CartObject, BuildsALineFromAPlainObject)
{
    // Numbers and texts are accepted for either kind of field: 17 becomes "17", "120.50" becomes
    // 120.5.
    const CartObject line(QJsonObject{{"id", 17}, {"price", "120.50"}, {"amount", "3"}});
    EXPECT_EQ(line.id, "17");
    EXPECT_EQ(line.price, 120.5);
    EXPECT_EQ(line.amount, 3);
    EXPECT_EQ(line.modifiersId, "");
    EXPECT_EQ(line.presentType, "");
    EXPECT_EQ(line.type, "product");
    EXPECT_FALSE(line.isPresent);

    const CartObject unset;
    EXPECT_TRUE(unset.modifiersId.isNull());
    EXPECT_TRUE(unset.type.isNull());
    EXPECT_TRUE(CartObject(QJsonValue("17")).type.isNull());
}

TEST(CartObject, TellsTheRendererKind)
{
    struct Case
    {
        QJsonValue isPresent;
        QJsonValue presentType;
        const char* type;
    };
    // Without the present flag, "steps" is ignored and the kind is "product". With it, "steps" is
    // kept, a missing or empty type gives "loyaltySystemPresent", and an unknown one such as
    // "birthday" falls back to "product". The text "Y" counts as set here, although ProductObject
    // reads it as false.
    const Case cases[] = {
        {QJsonValue(), "steps", "product"},
        {true, "steps", "steps"},
        {1, QJsonValue(), "loyaltySystemPresent"},
        {"Y", "", "loyaltySystemPresent"},
        {true, "birthday", "product"},
    };
    for (const Case& row : cases) {
        const CartObject line(
            QJsonObject{{"id", "5"}, {"isPresent", row.isPresent}, {"presentType", row.presentType}});
        EXPECT_EQ(line.type, row.type) << row.presentType.toString().toStdString();
    }
}

TEST(CartObject, WritesEveryField)
{
    const CartObject line(QJsonObject{
        {"id", "9"}, {"amount", 1}, {"isPresent", true}, {"presentType", "steps"}, {"stepId", 2}});
    // The source has no price or modifiers, yet both keys are written, as 0 and "".
    const QJsonObject expected{{"id", "9"},         {"price", 0},        {"amount", 1},
                               {"modifiersId", ""}, {"isPresent", true}, {"presentType", "steps"},
                               {"type", "steps"},   {"stepId", 2}};
    EXPECT_EQ(line.toJson(), expected);
}
