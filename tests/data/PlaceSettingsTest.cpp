/*
 * Checks how Place turns raw settings into switches, numbers, texts and addresses, and which
 * default applies when a value is absent or unusable. The menu settings travel inside the data
 * given to Place::setData, while the holder settings, the holder app info and the owner record
 * each have a setter of their own. The getters read Place's current static state, so a test stores
 * its values first and asks afterwards.
 */
#include "data/MenuFixture.h"

#include "values/Constants.h"

#include <functional>

using app::Place;

namespace {

class PlaceSettings : public fixtures::MenuTest
{
protected:
    // Hands over a data object with settings as its only key, so each case states all the settings
    // it depends on.
    static void setSettings(const QJsonObject& settings)
    {
        Place::setData(QJsonObject{{"settings", settings}});
    }
};

TEST_F(PlaceSettings, SwitchesAreOnOnlyForY)
{
    struct Case
    {
        QJsonObject settings;
        // The getters are static functions without arguments, so one function type can hold any of
        // them and the table can name the getter beside its settings.
        std::function<bool()> getter;
        bool on;
    };
    // Most switches need exactly the text "Y"; "y" and the boolean true leave them off. Pay info
    // works the other way round: it is on by default and only "N" turns it off. A required house
    // also needs the house input to be enabled, while a required street needs no second switch.
    // The product description needs a content type other than 0, and the text "4" counts as one.
    const Case cases[] = {
        {{}, Place::isEnabledAuth, false},
        {{{"MODE_OVENLARK_CLUB_AUTH_ENABLED", "Y"}}, Place::isEnabledAuth, true},
        {{{"MODE_OVENLARK_CLUB_AUTH_ENABLED", "y"}}, Place::isEnabledAuth, false},
        {{{"MODE_OVENLARK_CLUB_AUTH_ENABLED", true}}, Place::isEnabledAuth, false},
        {{{"FAVORITES_ENABLED", "Y"}}, Place::isEnabledFavorites, true},
        {{}, Place::isEnabledPayInfo, true},
        {{{"MODE_OVENLARK_CLUB_PAY_INFO_ENABLED", "N"}}, Place::isEnabledPayInfo, false},
        {{{"MODE_OVENLARK_CLUB_PAY_INFO_ENABLED", "n"}}, Place::isEnabledPayInfo, true},
        {{{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", "Y"}}, Place::isRequiredOrderHouse, false},
        {{{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", "Y"}, {"MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", "Y"}},
         Place::isRequiredOrderHouse,
         true},
        {{{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_STREET", "Y"}}, Place::isRequiredOrderStreet, true},
        {{{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_GUESTS", "Y"},
          {"MODE_OVENLARK_CLUB_ENABLE_PERSONS_CHOICE", "Y"}},
         Place::isRequiredOrderPersons,
         true},
        {{{"MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED", "Y"}}, Place::isEnabledProductDescription, false},
        {{{"MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED", "Y"}, {"MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", 0}},
         Place::isEnabledProductDescription,
         false},
        {{{"MODE_PERSONAL_PRODUCT_DESCRIPTION_ENABLED", "Y"},
          {"MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", "4"}},
         Place::isEnabledProductDescription,
         true},
    };
    for (const Case& row : cases) {
        // The settings have to be in place before the getter runs, because it takes no argument
        // and reads them from Place.
        setSettings(row.settings);
        EXPECT_EQ(row.getter(), row.on) << QJsonDocument(row.settings).toJson().toStdString();
    }
}

TEST_F(PlaceSettings, ValuesFallBackToTheirDefaults)
{
    setSettings({});
    // An absent content type reads as 1 here, yet the product description above stays off without
    // an explicit type. The two getters treat absence differently.
    EXPECT_EQ(Place::productContentType(), 1);
    EXPECT_EQ(Place::screenTransitionId(), 128);
    EXPECT_EQ(Place::sectionType(), "image_text1");
    // Comparing with "" holds for a null string too, so these two lines do not tell null from
    // empty; the isNull check on the invite address does.
    EXPECT_EQ(Place::multipleSplitter(), "");
    EXPECT_EQ(Place::aboutHtml(), "");
    EXPECT_TRUE(Place::inviteUrl().isNull());

    setSettings({{"MODE_OVENLARK_CLUB_APP_TRANSITION", "0"},
                 {"MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", 2},
                 {"MODE_PERSONAL_FIXED_PRODUCT_NAME_HEIGHT", "48"},
                 {"MODE_PERSONAL_SECTION_TYPE", "image"},
                 {"MODE_OVENLARK_CLUB_FB_APP_ID", ""}});
    // Zero counts as not set, whether the key is absent or holds "0", so the getter returns 128 in
    // both cases.
    EXPECT_EQ(Place::screenTransitionId(), 128) << "the text 0 reads as 0";
    EXPECT_EQ(Place::productContentType(), 2);
    // Numbers may arrive as text: "48" becomes 48, just as the number 2 is accepted for the
    // content type above.
    EXPECT_EQ(Place::productNameHeight(), 48);
    EXPECT_EQ(Place::sectionType(), "image");
    // An identifier stored as an empty text is reported as null, the same as an absent one.
    EXPECT_TRUE(Place::fbAppId().isNull());
}

TEST_F(PlaceSettings, PrivacyPageFallsBackToTheAgreement)
{
    const QString policy = "https://ovenlark.example/policy";
    const QString personal = "https://ovenlark.example/personal";
    setSettings({{"MODE_OVENLARK_CLUB_CONFIDENCE_POLICY_URL", policy},
                 {"MODE_OVENLARK_CLUB_MENU_CONFIDENCE_PERSONAL_PAGE", personal}});
    // Without the SHOW setting the policy address is used, even though a personal page is also
    // given.
    EXPECT_EQ(Place::appConfidencePageUrl(), policy);
    setSettings({{"MODE_OVENLARK_CLUB_MENU_CONFIDENCE_SHOW", "2"},
                 {"MODE_OVENLARK_CLUB_MENU_CONFIDENCE_PERSONAL_PAGE", personal}});
    // SHOW as the text "2" selects the personal page.
    EXPECT_EQ(Place::appConfidencePageUrl(), personal);
    setSettings({{"MODE_OVENLARK_CLUB_MENU_CONFIDENCE_SHOW", 2},
                 {"MODE_OVENLARK_CLUB_CONFIDENCE_POLICY_URL", policy}});
    // With SHOW at 2 and no personal page the result is the agreement address. The policy address
    // is present but not used in this mode. The number 2 counts like the text.
    EXPECT_EQ(Place::appConfidencePageUrl(), app::Constants::agreementUrl());
    // The address must come out with its owner placeholder already replaced, since a page opened
    // with the raw marker would not name an owner.
    EXPECT_FALSE(Place::appConfidencePageUrl().contains("[%OWNER_ID%]"));
}

TEST_F(PlaceSettings, HolderSettingsHaveTheirOwnDefaults)
{
    // Nothing has been stored by this test yet, so these are the defaults. Keeping the owner id is
    // on by default and takes an explicit "N" to turn off, unlike the choice of delivery at start.
    EXPECT_FALSE(Place::deliveryAtStart());
    EXPECT_TRUE(Place::storeOwnerId());
    EXPECT_EQ(Place::multiaccountChildChoiceType(), "point");
    EXPECT_TRUE(Place::holderSettings().isEmpty());

    Place::setHolderSettings({{"MODE_OVENLARK_CLUB_DELIVERY_CHOICE_AT_START", "Y"},
                              {"MODE_OVENLARK_CLUB_SAVE_ACCOUNT_SELECTION", "N"},
                              {"MODE_OVENLARK_CLUB_UNION_THEME", "Y"},
                              {"themeVersion", "12"},
                              {"themeUrl", "https://cdn.ovenlark.example/theme.zip"}});
    // The choice type comes from the app info and not from the holder settings, so it needs this
    // second setter.
    Place::setHolderAppInfo({{"MultiaccountChildChoiceType", "city"}});
    EXPECT_TRUE(Place::deliveryAtStart());
    EXPECT_FALSE(Place::storeOwnerId());
    EXPECT_TRUE(Place::unionTheme());
    EXPECT_EQ(Place::unionThemeVersion(), 12);
    EXPECT_EQ(Place::unionThemeUrl(), "https://cdn.ovenlark.example/theme.zip");
    EXPECT_EQ(Place::multiaccountChildChoiceType(), "city");
}

TEST_F(PlaceSettings, ForgettingTheAccountGivesAFreshEmptyRecord)
{
    // ownerInfo() returns a reference, so the assignment changes the stored record and the next
    // call sees it.
    Place::ownerInfo().themeVersion = 9;
    EXPECT_EQ(Place::ownerInfo().themeVersion, 9) << "the record is the stored one";
    // Passing no value does not leave the record missing: the next call gives a usable one with an
    // empty id and both versions at 0, and the 9 written above is gone.
    Place::setOwnerInfo(std::nullopt);
    EXPECT_TRUE(Place::ownerInfo().id.isEmpty());
    EXPECT_EQ(Place::ownerInfo().jsonVersion, 0);
    EXPECT_EQ(Place::ownerInfo().themeVersion, 0);
}

} // namespace
