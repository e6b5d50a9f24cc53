/*
 * Checks that a contact's phone and name are texts that are never null, whatever the source.
 */
#include "models/PersonalObject.h"

#include <gtest/gtest.h>

using app::PersonalObject;

TEST(PersonalObject, ReadsPhoneAndNameOrEmptyTexts)
{
    // The number is too large for 32 bits; all ten digits must survive, without an exponent.
    const PersonalObject contact(QJsonObject{{"phone", 9001234567.0}, {"name", "Anna"}});
    EXPECT_EQ(contact.phone, "9001234567");
    EXPECT_EQ(contact.toJson(), QJsonObject({{"phone", "9001234567"}, {"name", "Anna"}}));
    for (const PersonalObject& empty :
         {PersonalObject(), PersonalObject("Anna"), PersonalObject(QJsonObject{})}) {
        EXPECT_FALSE(empty.phone.isNull());
        EXPECT_TRUE(empty.name.isEmpty());
        EXPECT_FALSE(empty.name.isNull());
    }
}
