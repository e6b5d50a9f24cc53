#include "common/utils/Device.h"

#include <QJsonValue>
#include <QSet>

#include <gtest/gtest.h>

using common::Device;
using platform::DeviceInfo;

namespace {

const QString ALPHA = "com.tellomar.ovenlarkpersonal.alpha";
const QString BETA = "com.tellomar.ovenlarkpersonal.beta";

DeviceInfo android()
{
    DeviceInfo info;
    info.platformCode = "AND";
    info.telephonyId = "imei-358240051111110";
    info.systemId = "android-9774d56d682e549c";
    info.hasHardwareInfo = true;
    info.brand = "Nokia";
    info.model = "G21";
    info.sdkVersion = "31";
    return info;
}

DeviceInfo iphone(const QString& osText)
{
    DeviceInfo info;
    info.platformCode = "ios";
    info.systemId = "vendor-E621E1F8";
    info.osText = osText;
    return info;
}

class DeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Device::reset();
        Device::setApplication(ALPHA, "2.4.1");
    }
    void TearDown() override { Device::reset(); }
};

TEST_F(DeviceTest, DataHasExactlyTheSevenKeys)
{
    const QStringList keys = Device::data().toJson().keys();
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
              (QSet<QString>{"deviceId", "os", "osVersion", "model", "brand", "appId", "appVersion"}));
}

TEST_F(DeviceTest, DesktopIsNeitherPhoneNorTabletAndHasTheDeveloperId)
{
    EXPECT_TRUE(Device::isDesktop());
    EXPECT_FALSE(Device::isMobile());
    EXPECT_FALSE(Device::isAndroid());
    EXPECT_FALSE(Device::isIos());
    EXPECT_FALSE(Device::isTablet());
    EXPECT_EQ(Device::deviceId(), "DeveloperSystemDevice");

    const QJsonObject json = Device::data().toJson();
    EXPECT_EQ(json.value("deviceId"), QJsonValue("DeveloperSystemDevice"));
    EXPECT_FALSE(json.value("os").toString().isEmpty());
    EXPECT_EQ(json.value("brand"), QJsonValue(QString("")));
    EXPECT_EQ(json.value("model"), QJsonValue(QString("")));
    EXPECT_EQ(json.value("appId"), QJsonValue(ALPHA));
    EXPECT_EQ(json.value("appVersion"), QJsonValue("2.4.1"));
}

TEST_F(DeviceTest, WithoutAnEditionTheAppFieldsAreNull)
{
    Device::reset();
    const QJsonObject json = Device::data().toJson();
    EXPECT_TRUE(json.value("appId").isNull());
    EXPECT_TRUE(json.value("appVersion").isNull());
}

struct IdCase
{
    const char* name;
    DeviceInfo info;
    QString appId;
    bool granted;
    QString expected;
};

void PrintTo(const IdCase& row, std::ostream* out)
{
    *out << row.name;
}

class DeviceIdTest : public DeviceTest, public testing::WithParamInterface<IdCase>
{
};

TEST_P(DeviceIdTest, HashesTheEditionWithTheRawId)
{
    Device::setPlatform(GetParam().info);
    Device::setApplication(GetParam().appId, "2.4.1");
    Device::setGrantedReadPhoneState(GetParam().granted);
    EXPECT_EQ(Device::deviceId(), GetParam().expected);
    EXPECT_EQ(Device::data().deviceId, GetParam().expected);
}

DeviceInfo withoutIds(DeviceInfo info)
{
    info.telephonyId = QString();
    info.systemId = QString();
    return info;
}

DeviceInfo withoutTelephony(DeviceInfo info)
{
    info.telephonyId = QString();
    return info;
}

INSTANTIATE_TEST_SUITE_P(
    Phones, DeviceIdTest,
    testing::Values(IdCase{"TelephonyWhenGranted", android(), ALPHA, true,
                           "822570240c401b541caa3a9499ad8240f77fc70bab35cc91e62372d5cbb33719"},
                    IdCase{"OtherEditionOtherId", android(), BETA, true,
                           "1610f7b954718bf3f44d5455c49d7606d2d35946170f2af0b52b73af859863ca"},
                    IdCase{"AndroidIdWithoutPermission", android(), ALPHA, false,
                           "90ca189cbfce6e541dc0ac910b644d605b8ef5896e61f7d77f9430923aa81252"},
                    IdCase{"AndroidIdWhenTelephonyHasNone", withoutTelephony(android()), ALPHA, true,
                           "90ca189cbfce6e541dc0ac910b644d605b8ef5896e61f7d77f9430923aa81252"},
                    IdCase{"VendorIdOnIos", iphone("iPhone OS 17.1 iPhone15,2"), ALPHA, false,
                           "ce9879ec8b0797bbd15efd043e436e3deb71965e7890a3cb4ecd1765ae4ed80b"},
                    IdCase{"NullWithoutAnyId", withoutIds(android()), ALPHA, true, QString()}));

TEST_F(DeviceTest, NullIdIsSentAsJsonNull)
{
    Device::setPlatform(withoutIds(android()));
    EXPECT_TRUE(Device::data().toJson().value("deviceId").isNull());
}

struct DescriptionCase
{
    const char* name;
    DeviceInfo info;
    QJsonObject expected; // os, osVersion, model, brand
};

void PrintTo(const DescriptionCase& row, std::ostream* out)
{
    *out << row.name;
}

class DeviceDescriptionTest : public DeviceTest, public testing::WithParamInterface<DescriptionCase>
{
};

TEST_P(DeviceDescriptionTest, DescribesThePlatform)
{
    Device::setPlatform(GetParam().info);
    const QJsonObject json = Device::data().toJson();
    for (const QString& key : GetParam().expected.keys())
        EXPECT_EQ(json.value(key), GetParam().expected.value(key)) << qPrintable(key);
}

DeviceInfo androidWithoutHardwareInfo()
{
    DeviceInfo info = android();
    info.hasHardwareInfo = false;
    return info;
}

DeviceInfo otherPlatform()
{
    DeviceInfo info;
    info.platformCode = "linux";
    info.desktop = true;
    info.manufacturer = "Maker Linux";
    info.osText = "Linux 6.1";
    return info;
}

const QJsonValue NUL = QJsonValue::Null;

INSTANTIATE_TEST_SUITE_P(
    Platforms, DeviceDescriptionTest,
    testing::Values(
        DescriptionCase{"Android",
                        android(),
                        {{"os", "Android"}, {"osVersion", "31"}, {"model", "G21"}, {"brand", "Nokia"}}},
        DescriptionCase{"AndroidWithoutInformationService",
                        androidWithoutHardwareInfo(),
                        {{"os", "Android"}, {"osVersion", ""}, {"model", ""}, {"brand", ""}}},
        DescriptionCase{"IosFourWords",
                        iphone("iPhone OS 17.1 iPhone15,2"),
                        {{"os", "iOS"}, {"osVersion", "17.1"}, {"model", "iPhone15,2"}, {"brand", "Apple"}}},
        DescriptionCase{"IosThreeWordsLeavesModelUnset",
                        iphone("iPhone OS 17.1"),
                        {{"os", "iOS"}, {"osVersion", "17.1"}, {"model", NUL}, {"brand", "Apple"}}},
        DescriptionCase{"IosTwoWordsLeavesBothEmpty",
                        iphone("iPhone OS"),
                        {{"os", "iOS"}, {"osVersion", ""}, {"model", ""}, {"brand", "Apple"}}},
        DescriptionCase{"OtherPlatform",
                        otherPlatform(),
                        {{"os", "Maker Linux"}, {"osVersion", "Linux 6.1"}, {"model", ""}, {"brand", ""}}}));

TEST_F(DeviceTest, DescriptionIsKeptWhileTheIdFollowsThePermission)
{
    Device::setPlatform(android());
    const QString first = Device::data().deviceId;
    Device::setGrantedReadPhoneState(true);
    EXPECT_NE(Device::deviceId(), first);
    EXPECT_EQ(Device::data().deviceId, first);
}

TEST_F(DeviceTest, PlatformTestsIgnoreLetterCase)
{
    Device::setPlatform(android());
    EXPECT_TRUE(Device::isAndroid());
    EXPECT_TRUE(Device::isMobile());
    EXPECT_FALSE(Device::isIos());

    DeviceInfo ipad = iphone("iPad OS 17.1 iPad13,1");
    ipad.platformCode = "IOS";
    ipad.tablet = true;
    Device::setPlatform(ipad);
    EXPECT_TRUE(Device::isIos());
    EXPECT_TRUE(Device::isTablet());
}

TEST_F(DeviceTest, ScaleFactorDropsTheFraction)
{
    for (const auto& [factor, expected] : {std::pair{2.0, 2}, {1.5, 1}, {3.0, 3}, {1.0, 1}}) {
        DeviceInfo info = android();
        info.contentScaleFactor = factor;
        Device::setPlatform(info);
        EXPECT_EQ(Device::scaleFactor(), expected) << factor;
    }
}

TEST_F(DeviceTest, AskToEnablePushAlwaysReadsFalse)
{
    Device::setAskToEnablePush(true);
    EXPECT_FALSE(Device::askToEnablePush());
}

TEST_F(DeviceTest, StageSizeIsZeroUntilInitialised)
{
    EXPECT_EQ(Device::stageWidth(), 0);
    EXPECT_EQ(Device::stageHeight(), 0);
    Device::initStage(720, 1280);
    EXPECT_EQ(Device::stageWidth(), 720);
    EXPECT_EQ(Device::stageHeight(), 1280);
}

} // namespace
