/*
 * Pins each listed type to its own bit in table order, from 1 for the first entry to 1 << 12 =
 * 4096 for the thirteenth, so that types can share one mask without overlapping.
 */
#include "common/values/NotificationType.h"

#include <gtest/gtest.h>

using common::NotificationType;

TEST(NotificationType, EachTypeIsOneBitInTableOrder)
{
    const int types[] = {
        NotificationType::FULL_PAGE,    NotificationType::WEB_PAGE,   NotificationType::ALERT,
        NotificationType::REVIEW,       NotificationType::OPEN_NEWS,  NotificationType::OPEN_CATEGORY,
        NotificationType::OPEN_PRODUCT, NotificationType::ORDER_CALL, NotificationType::ORDER_STATUS,
        NotificationType::START,        NotificationType::BONUS,      NotificationType::URL,
        NotificationType::GEOFENCE};
    for (int bit = 0; bit < int(std::size(types)); ++bit)
        EXPECT_EQ(types[bit], 1 << bit) << "type #" << bit;
    EXPECT_EQ(NotificationType::GEOFENCE, 4096);
}
