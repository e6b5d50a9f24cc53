/*
 * Checks that Constants answers from two pieces of shared state: the deployment file that was
 * loaded and the application identifier held by Device. The fixture loads a file of known values,
 * after which a test sets an identifier and reads the holder, the switches, the link block or the
 * agreement address. The parameterised test does this for listed and unlisted identifiers. Both
 * pieces of state outlive a test, so the fixture resets them afterwards.
 */
#include "values/Constants.h"

#include "common/utils/Device.h"
#include "values/Deployment.h"

#include <gtest/gtest.h>

using app::Constants;
using app::Deployment;
using common::Device;

namespace {

const QString ALPHA = "com.tellomar.ovenlarkpersonal.alpha";
const QString BETA = "com.tellomar.ovenlarkpersonal.beta";

class ConstantsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Device::reset();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // other settings.
        ASSERT_TRUE(Deployment::load(OVL_FIXTURES_DIR "/values/deployment.json"));
    }
    void TearDown() override
    {
        Deployment::reset();
        Device::reset();
    }
};

TEST_F(ConstantsTest, DeploymentSettingsComeFromTheLoadedFile)
{
    EXPECT_EQ(Constants::API_URL(), "https://api.example.test/api/");
    EXPECT_EQ(Constants::REACHABILITY_URL(), "https://reach.example.test/");
    // The address comes back with both placeholders unfilled; putting the holder in is the work of
    // agreementUrl.
    EXPECT_EQ(Constants::EULA_URL(), "https://api.example.test/eula/[%OWNER_ID%]?again=[%OWNER_ID%]");
    EXPECT_EQ(Constants::GCM_SENDER_ID(), "9876543210");
    EXPECT_EQ(Constants::VK_API_HOST(), "vk-api.example.test");
    EXPECT_EQ(Constants::VK_OAUTH_HOST(), "vk-oauth.example.test");
    EXPECT_EQ(Constants::FACEBOOK_HOST(), "fb.example.test");
}

struct EditionCase
{
    const char* name;
    QString appId;
    int holder;
    // The rows below fill these by position, so a new switch must go to the same place in each row
    // and in the checks.
    bool selfTime, savePhone, linkButton, socialColors, hideAddBonuses, onePoint, intercom;
};

// GoogleTest finds this overload through the namespace of EditionCase, so it has to stay beside
// the type. Failure messages then show the row's name.
void PrintTo(const EditionCase& row, std::ostream* out)
{
    *out << row.name;
}

class EditionTest : public ConstantsTest, public testing::WithParamInterface<EditionCase>
{
};

TEST_P(EditionTest, LooksTheEditionUpByItsWholeIdentifier)
{
    const EditionCase& row = GetParam();
    // Must come after SetUp, which resets Device.
    Device::setApplication(row.appId, "1.0");
    EXPECT_EQ(Constants::holder(), row.holder);
    EXPECT_EQ(Constants::orderSelfTimeScreen(), row.selfTime);
    EXPECT_EQ(Constants::orderCourierSavePhoneNumberFromProfile(), row.savePhone);
    EXPECT_EQ(Constants::isEnabledSeparateMainAboutRendererLinkButton(), row.linkButton);
    EXPECT_EQ(Constants::isEnabledMainAboutRendererSocialsSeparateColors(), row.socialColors);
    EXPECT_EQ(Constants::isEnabledMainLoyaltyScreenHideAddBonuses(), row.hideAddBonuses);
    EXPECT_EQ(Constants::orderOnePointForAllCities(), row.onePoint);
    EXPECT_EQ(Constants::isEnabledIntercom(), row.intercom);
}

// An identifier that is not listed gives holder 0 and has each switch off. The whole identifier
// has to match, letter case included, so neither ".ALPHA" nor the shared prefix gets alpha's 305.
INSTANTIATE_TEST_SUITE_P(
    Editions, EditionTest,
    testing::Values(
        EditionCase{"EverySwitchOn", ALPHA, 305, true, true, true, true, true, true, true},
        // The link block is on by the entry's presence, whatever its value.
        EditionCase{"HolderAndLinkEntryOnly", BETA, 7, false, false, true, false, false, false, false},
        EditionCase{"Unlisted", "com.tellomar.ovenlarkpersonal.gamma", 0, false, false, false, false, false,
                    false, false},
        EditionCase{"LetterCaseDiffers", "com.tellomar.ovenlarkpersonal.ALPHA", 0, false, false, false, false,
                    false, false, false},
        EditionCase{"PrefixOfAListedOne", "com.tellomar.ovenlarkpersonal", 0, false, false, false, false,
                    false, false, false},
        EditionCase{"NoIdentifier", QString(), 0, false, false, false, false, false, false, false}));

TEST_F(ConstantsTest, EveryCallFollowsTheCurrentIdentifier)
{
    Device::setApplication(ALPHA, "1.0");
    EXPECT_EQ(Constants::holder(), 305);
    // A holder remembered from the first call would still be 305 here.
    Device::setApplication(BETA, "1.0");
    EXPECT_EQ(Constants::holder(), 7);
}

TEST_F(ConstantsTest, LinkBlockDataIsTheEditionsObject)
{
    Device::setApplication(ALPHA, "1.0");
    const QJsonObject data = Constants::separateMainAboutRendererLinkButtonData();
    EXPECT_EQ(data.value("title").toString(), "LINK_TITLE");
    EXPECT_EQ(data.value("text").toString(), "LINK_TEXT");
    EXPECT_EQ(data.value("link").toString(), "https://link.example.test/");

    Device::setApplication("com.tellomar.ovenlarkpersonal.gamma", "1.0");
    // An edition without a link block gives an empty object, so a caller can test for that.
    EXPECT_TRUE(Constants::separateMainAboutRendererLinkButtonData().isEmpty());
}

TEST_F(ConstantsTest, AgreementUrlFillsOnlyTheFirstPlaceholderWithTheHolder)
{
    Device::setApplication(ALPHA, "1.0");
    EXPECT_EQ(Constants::agreementUrl(), "https://api.example.test/eula/305?again=[%OWNER_ID%]");
    Device::setApplication("com.tellomar.ovenlarkpersonal.gamma", "1.0");
    // The holder of an unlisted edition is 0, and that 0 is written into the address in place of
    // the placeholder.
    EXPECT_EQ(Constants::agreementUrl(), "https://api.example.test/eula/0?again=[%OWNER_ID%]");
}

} // namespace
