/*
 * Switches the device profile and checks what the device information then says of the platform,
 * the form factor and the ids. The profile is state of the whole process, and
 * DeviceInfo::current() reads it on each call, so a test sets the profile first and the fixture
 * resets it afterwards.
 */
#include "platform/device/DeviceInfo.h"

#include "platform/device/DeviceProfile.h"

#include <gtest/gtest.h>

using platform::DeviceInfo;
using platform::DeviceProfile;

namespace {

class DeviceInfoTest : public testing::Test
{
protected:
    // Without the reset a phone profile would carry over into the next test.
    void TearDown() override { DeviceProfile::reset(); }
};

TEST_F(DeviceInfoTest, EachProfileReportsItsPlatform)
{
    const struct
    {
        DeviceProfile::Kind kind;
        QString code; // empty: the desktop system's own
        bool desktop;
        bool phoneIds;
    } rows[] = {
        {DeviceProfile::Kind::Desktop, {}, true, false},
        {DeviceProfile::Kind::Android, "and", false, true},
        {DeviceProfile::Kind::Ios, "ios", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(DeviceProfile::name(row.kind).toStdString());
        DeviceProfile::set(row.kind);
        const DeviceInfo info = DeviceInfo::current();
        // The desktop row names no code, as it depends on the system the test runs on; the check
        // below only asks that there is one.
        if (!row.code.isEmpty()) {
            EXPECT_EQ(info.platformCode, row.code);
        }
        EXPECT_FALSE(info.platformCode.isEmpty());
        EXPECT_EQ(info.desktop, row.desktop);
        EXPECT_FALSE(info.tablet);
        // Both ids are present on the phone profiles and empty on the desktop.
        EXPECT_EQ(!info.telephonyId.isEmpty(), row.phoneIds);
        EXPECT_EQ(!info.systemId.isEmpty(), row.phoneIds);
    }
}

TEST_F(DeviceInfoTest, APhonesStandInIdsStayTheSameAndDiffer)
{
    DeviceProfile::set(DeviceProfile::Kind::Android);
    const DeviceInfo first = DeviceInfo::current();
    const DeviceInfo again = DeviceInfo::current();
    EXPECT_EQ(first.telephonyId, again.telephonyId);
    EXPECT_EQ(first.systemId, again.systemId);
    EXPECT_NE(first.telephonyId, first.systemId);
    EXPECT_FALSE(first.hasHardwareInfo);

    DeviceProfile::set(DeviceProfile::Kind::Ios);
    // Both phone profiles share one telephony id; only the system id changes with the platform.
    EXPECT_EQ(DeviceInfo::current().telephonyId, first.telephonyId);
    EXPECT_NE(DeviceInfo::current().systemId, first.systemId) << "the vendor id is not the Android id";
}

TEST(DeviceProfileTest, NamesAreTheOptionsOwn)
{
    EXPECT_EQ(DeviceProfile::fromName("android"), DeviceProfile::Kind::Android);
    EXPECT_EQ(DeviceProfile::fromName("ios"), DeviceProfile::Kind::Ios);
    EXPECT_EQ(DeviceProfile::fromName("desktop"), DeviceProfile::Kind::Desktop);
    // Names match whole and by case: "and" is Android's platform code, yet no profile name.
    for (const char* other : {"Android", "and", "", "tablet"})
        EXPECT_EQ(DeviceProfile::fromName(other), std::nullopt) << other;
    EXPECT_EQ(DeviceProfile::name(DeviceProfile::Kind::Ios), "ios");
}

} // namespace
