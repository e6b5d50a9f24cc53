/*
 * Checks which absent parts of an address stay null and which become empty texts, and that a
 * filled address passes through JSON unchanged.
 */
#include "models/AddressModel.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using app::AddressModel;

TEST(AddressModel, WithoutASourceHasOnlyAnEmptyStreet)
{
    // A plain text is no JSON object, so it must leave the address as unfilled as no source does.
    for (const AddressModel& address : {AddressModel(), AddressModel("street")}) {
        EXPECT_TRUE(address.street.id.isEmpty());
        // isEmpty() also holds for a null QString, so this second check is what tells "" from
        // absent.
        EXPECT_FALSE(address.street.id.isNull());
        EXPECT_TRUE(address.house.isNull());
        EXPECT_TRUE(address.flat.isNull());
        EXPECT_TRUE(address.id.isNull());
    }
}

TEST(AddressModel, EmptySourceGivesEmptyTextsButNoIdOrDate)
{
    const AddressModel address(QJsonObject{});
    for (const QString& text :
         {address.house, address.intercom, address.entrance, address.floor, address.flat}) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
    EXPECT_TRUE(address.id.isNull());
    EXPECT_TRUE(address.created.isNull());
}

TEST(AddressModel, SurvivesTheStateFileWithItsStreet)
{
    const char* json = R"({
        "id": "a1", "created": "2016-03-05 09:07:03",
        "street": {"id": "9", "name": "MAIN_ST", "cityId": "5"},
        "house": "12", "intercom": "34K", "entrance": "2", "floor": "5", "flat": "51"
    })";
    const QJsonObject source = QJsonDocument::fromJson(json).object();
    const AddressModel address(source);
    EXPECT_EQ(address.street.name, "MAIN_ST");
    EXPECT_EQ(address.street.cityId, "5");
    EXPECT_EQ(address.intercom, "34K");
    // The source holds texts alone, so no value changes its type on the way and whole objects can
    // be compared.
    EXPECT_EQ(address.toJson(), source);
    EXPECT_EQ(AddressModel(address.toJson()).toJson(), source);

    const QJsonObject unset = AddressModel().toJson();
    // A key left out would read as Undefined, for which isNull() is false, so toJson() has to
    // write an explicit null.
    EXPECT_TRUE(unset.value("house").isNull());
    EXPECT_TRUE(unset.value("street").toObject().value("cityId").isNull());
}
