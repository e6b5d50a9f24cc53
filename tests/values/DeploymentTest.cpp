/*
 * Checks which deployment settings are in force: the built-in file at first, another file once
 * load succeeds, and the built-in one again after reset. The values are read through Constants,
 * while applyApplication passes the edition in the settings on to Device. Both hold shared state,
 * so the fixture resets them around each test.
 */
#include "values/Deployment.h"

#include "common/utils/Device.h"
#include "values/Constants.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using app::Constants;
using app::Deployment;
using common::Device;

namespace {

class DeploymentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Deployment::reset();
        Device::reset();
    }
    void TearDown() override
    {
        Deployment::reset();
        Device::reset();
    }
};

// The built-in values are checked by shape, such as an ending or ten digits, so a host can change
// without a change here.
TEST_F(DeploymentTest, BuiltInFileHoldsEverySetting)
{
    EXPECT_TRUE(Constants::API_URL().endsWith("/api/")) << qPrintable(Constants::API_URL());
    EXPECT_FALSE(Constants::REACHABILITY_URL().isEmpty());
    EXPECT_TRUE(Constants::EULA_URL().endsWith("/eula/[%OWNER_ID%]")) << qPrintable(Constants::EULA_URL());
    EXPECT_TRUE(QRegularExpression("^\\d{10}$").match(Constants::GCM_SENDER_ID()).hasMatch());
    EXPECT_FALSE(Constants::VK_API_HOST().isEmpty());
    EXPECT_FALSE(Constants::VK_OAUTH_HOST().isEmpty());
    EXPECT_FALSE(Constants::FACEBOOK_HOST().isEmpty());
}

TEST_F(DeploymentTest, BuiltInEditionIsListedWithAHolder)
{
    Deployment::applyApplication();
    EXPECT_TRUE(Device::appId().startsWith("com.tellomar.ovenlarkpersonal.")) << qPrintable(Device::appId());
    EXPECT_FALSE(Device::appVersion().isEmpty());
    // An unlisted edition would give 0.
    EXPECT_GT(Constants::holder(), 0);
}

TEST_F(DeploymentTest, AppliesTheLoadedFilesEdition)
{
    ASSERT_TRUE(Deployment::load(OVL_FIXTURES_DIR "/values/deployment.json"));
    Deployment::applyApplication();
    EXPECT_EQ(Device::appId(), "com.tellomar.ovenlarkpersonal.beta");
    EXPECT_EQ(Device::appVersion(), "3.0.2");
    EXPECT_EQ(Constants::holder(), 7);
}

TEST_F(DeploymentTest, UnusableFileLeavesTheSettingsInForce)
{
    // A good file is loaded first, so that keeping its settings can be told from falling back to
    // the built-in ones.
    ASSERT_TRUE(Deployment::load(OVL_FIXTURES_DIR "/values/deployment.json"));
    for (const char* path : {OVL_FIXTURES_DIR "/values/missing.json",
                             OVL_FIXTURES_DIR "/values/deployment-not-an-object.json"}) {
        EXPECT_FALSE(Deployment::load(path)) << path;
        EXPECT_EQ(Constants::API_URL(), "https://api.example.test/api/") << path;
    }
}

TEST_F(DeploymentTest, ResetReturnsToTheBuiltInFile)
{
    const QString builtIn = Constants::API_URL();
    ASSERT_TRUE(Deployment::load(OVL_FIXTURES_DIR "/values/deployment.json"));
    // If both files held the same address, the last check would pass even with a reset that did
    // nothing.
    ASSERT_NE(Constants::API_URL(), builtIn);
    Deployment::reset();
    EXPECT_EQ(Constants::API_URL(), builtIn);
}

} // namespace
