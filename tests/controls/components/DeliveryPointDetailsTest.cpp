/*
 * Pins down how a distance is written: metres below 1000, kilometres from there on, and no unit
 * outside the Russian locale.
 */
#include "controls/components/DeliveryPointDetails.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/LocaleManager.h"

#include <gtest/gtest.h>

TEST(DeliveryPointDetails, WritesTheDistanceInMetresOrKilometres)
{
    ShellScreenKit kit{QStringLiteral("ru_RU")};
    // 998.6 rounds to 999, whole kilometres drop their decimals, and -1 gives a single space.
    const std::pair<double, const char*> table[] = {
        {-1, " "},     {0, "0м"},        {999, "999м"}, {998.6, "999м"},
        {1000, "1км"}, {1500, "1.50км"}, {2000, "2км"}, {111194.93, "111.19км"},
    };
    for (const auto& [metres, text] : table)
        EXPECT_EQ(app::DeliveryPointDetails::distanceText(metres), QString::fromUtf8(text)) << metres;
    common::LocaleManager::setLocale("en_US");
    EXPECT_EQ(app::DeliveryPointDetails::distanceText(1500), "1.50") << "other locales have no unit";
}
