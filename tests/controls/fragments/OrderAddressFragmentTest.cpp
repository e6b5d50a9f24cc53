/*
 * Checks the address part of the order form: which fields the account settings show and mark, and
 * how choosing a city or street changes the order draft in User. loadCities() supplies the
 * account, a test sets the draft, and the panel is built after both. Choices go through a search
 * drawer, which pick() finds, waits for and taps. City changes are also checked in the state file,
 * kept in a temporary folder of the test's own.
 */
#include "controls/fragments/OrderAddressFragment.h"

#include "../OrderFormKit.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/HandClock.h"
#include "support/TouchInput.h"
#include "values/Address.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using app::OrderAddressFragment;
using app::User;
using Address = app::Address;

// The field loop below collects keys in this order, so the expected lists in the cases must follow
// it too.
const QStringList KEYS{Address::CITY,     Address::STREET, Address::HOUSE,
                       Address::ENTRANCE, Address::FLOOR,  Address::FLAT};

class OrderAddressFragmentTest : public OrderFormTest
{
protected:
    void SetUp() override
    {
        // The account data names cities and streets by vocabulary keys. These entries give them
        // the texts that pick() looks for, so "city_d" is found as "Dune".
        common::LocaleManager::addVocabulary(
            "en_US", {{"city_a", "Amber"}, {"city_d", "Dune"}, {"st_lenina", "Lenina"}});
        // A new folder for each test means that no state file exists at the start, which the test
        // of an unchanged city depends on.
        app::App::init(mFolder.filePath("state.json"));
    }

    void loadCities(const QJsonObject& settings = {})
    {
        // The single street belongs to city 1. Amber therefore offers a street list and Dune has
        // none, and the tests of listed and typed streets rest on that difference.
        loadAccount(settings, {city(1, "city_a", {1, 2}), city(4, "city_d", {1})}, {point("a1", 1)},
                    {QJsonObject{{"id", 11}, {"name", "st_lenina"}, {"cityId", 1}}});
    }

    // Takes the last search drawer among the stage's pop-ups, or null when there is none, so it
    // can also prove that nothing opened.
    app::SearchDrawer* drawer()
    {
        const auto drawers =
            platform::PopUpManager::forStage(&kit.stage.stage())->popUpsOf<app::SearchDrawer>();
        return drawers.isEmpty() ? nullptr : drawers.last();
    }

    // The guest picks the entry of the drawer open now.
    void pick(const QString& name)
    {
        app::SearchDrawer* open = drawer();
        // A fatal check leaves pick() alone, not the test that called it; the test runs on and its
        // later checks fail as well.
        ASSERT_TRUE(open);
        clock.advance(0.4);
        const QJsonArray entries = open->shownEntries();
        // The row of the entry doubles as the index of its renderer, so the list must show entries
        // in the order of shownEntries(). The first entry with the name is taken.
        for (int row = 0; row < entries.size(); ++row)
            if (entries.at(row)["name"].toString() == name) {
                testkit::tap(open->list()->rendererAt(row));
                clock.advance(0.4);
                return;
            }
        FAIL() << "no entry " << name.toStdString();
    }

    QTemporaryDir mFolder;
    testkit::HandClock clock;
};

TEST_F(OrderAddressFragmentTest, TheSettingsGiveEachFieldItsPlaceAndMark)
{
    const QString Y = "Y";
    // The last case requires the house without enabling it, so the house is neither shown nor
    // marked, while the flat is enabled and required and gets both. The city is shown and marked
    // in all four cases, even without settings.
    const struct
    {
        const char* name;
        QJsonObject settings;
        QStringList shown;
        QStringList required;
    } cases[] = {
        {"no settings", {}, {Address::CITY, Address::STREET}, {Address::CITY}},
        {"shown, none required",
         {{"MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", Y},
          {"MODE_OVENLARK_CLUB_ENABLE_ENTRANCE", Y},
          {"MODE_OVENLARK_CLUB_ENABLE_FLOOR", Y},
          {"MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT", Y}},
         KEYS,
         {Address::CITY}},
        {"all shown and required",
         {{"MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", Y},
          {"MODE_OVENLARK_CLUB_ENABLE_ENTRANCE", Y},
          {"MODE_OVENLARK_CLUB_ENABLE_FLOOR", Y},
          {"MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_STREET", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_ENTRANCE", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_INPUT_FLOOR", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_FLAT", Y}},
         KEYS,
         KEYS},
        {"required but hidden: no mark",
         {{"MODE_OVENLARK_CLUB_REQUIRED_INPUT_HOUSE", Y},
          {"MODE_OVENLARK_CLUB_REQUIRED_FLAT", Y},
          {"MODE_OVENLARK_CLUB_ENABLED_INPUT_FLAT", Y}},
         {Address::CITY, Address::STREET, Address::FLAT},
         {Address::CITY, Address::FLAT}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadCities(c.settings);
        auto* panel = showPanel(new OrderAddressFragment);
        QStringList shown;
        QStringList required;
        for (const QString& key : KEYS) {
            // Both flags count: a field that is invisible but still in the layout would leave a
            // gap in the form.
            if (panel->field(key)->isVisible() && panel->field(key)->includeInLayout())
                shown.append(key);
            if (panel->field(key)->isVisible() && panel->field(key)->isRequired())
                required.append(key);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(required, c.required);
        EXPECT_FALSE(panel->field("intercom")->isVisible()) << "an edition switch, off here";
        panel->dispose();
    }
}

TEST_F(OrderAddressFragmentTest, ACityChangeEmptiesThePointAndAListedStreetAndIsSaved)
{
    // The id tells the two kinds of street apart: "11" comes from the list of the old city and
    // makes no sense in another, while an empty id marks text typed by the guest, which is kept.
    const struct
    {
        const char* name;
        app::InCityObject street;
        QString streetAfter;
    } cases[] = {
        {"a listed street goes",
         app::InCityObject(QJsonObject{{"id", "11"}, {"name", "st_lenina"}, {"cityId", "1"}}), ""},
        {"a typed street stays", app::InCityObject(QJsonObject{{"id", ""}, {"name", "Marine"}}), "Marine"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadCities();
        // The draft outlives a panel, and the first case leaves it in Dune, so city, point and
        // street are set afresh in each pass. The city lookup is dereferenced directly and needs
        // loadCities() to have run.
        User::setCity(*app::Place::getCityById("1"));
        User::setOrderPoint(point("a1", 1));
        User::orderAddress().street = c.street;
        auto* panel = showPanel(new OrderAddressFragment);
        testkit::tap(panel->field(Address::CITY));
        pick("Dune");
        EXPECT_EQ(User::city().id, "4");
        EXPECT_TRUE(User::orderPoint().isEmpty());
        EXPECT_EQ(User::orderAddress().street.name, c.streetAfter);
        // Nothing commits the form here, so picking the city must itself have written the file.
        EXPECT_EQ(stateFile().value("city").toObject().value("id").toString(), "4");
        EXPECT_EQ(panel->field(Address::CITY)->text(), "Dune");
        EXPECT_TRUE(panel->field(Address::STREET)->isEditable()) << "Dune has no street list";
        panel->dispose();
    }
}

TEST_F(OrderAddressFragmentTest, TheSameCityChangesNothingAndWritesNothing)
{
    loadCities();
    User::setCity(*app::Place::getCityById("1"));
    User::setOrderPoint(point("a1", 1));
    auto* panel = showPanel(new OrderAddressFragment);
    testkit::tap(panel->field(Address::CITY));
    pick("Amber");
    // Setting the city and point from code writes no file either, so a file found here could come
    // from the pick.
    EXPECT_FALSE(QFile::exists(app::App::stateFilePath()));
    EXPECT_EQ(User::orderPoint().value("id").toString(), "a1");
}

TEST_F(OrderAddressFragmentTest, AListedStreetIsChosenAndATypedOneIsKeptAsText)
{
    loadCities({{"MODE_OVENLARK_CLUB_ENABLED_INPUT_HOUSE", "Y"}});
    User::setCity(*app::Place::getCityById("1"));
    auto* panel = showPanel(new OrderAddressFragment);
    common::Input* street = panel->field(Address::STREET);
    // Amber has a street list, so the field takes no typing and a tap opens the drawer instead.
    EXPECT_FALSE(street->isEditable());
    testkit::tap(street);
    pick("Lenina");
    EXPECT_EQ(User::orderAddress().street.id, "11");
    EXPECT_EQ(street->text(), "Lenina");

    QTest::keyClicks(panel->field(Address::HOUSE)->inner()->textEditor()->lineEdit(), "7a");
    EXPECT_EQ(User::orderAddress().house, "7a");
    // Filling the fields again sets the street's text. If that counted as typing, the listed
    // street would become a typed one and lose its id 11.
    panel->commitData();
    EXPECT_EQ(User::orderAddress().street.id, "11") << "filling the panel is no edit";
    kit.stage.savePng("order-address-fragment");
}

TEST_F(OrderAddressFragmentTest, ASavedAddressReadsAsItsPartsWithTheirLabels)
{
    // House, entrance and floor stay empty and must leave no stray commas or labels. The street
    // stands without a label, the flat follows its own.
    app::AddressModel typed;
    typed.street.name = "Lenina";
    typed.flat = "5";
    EXPECT_EQ(OrderAddressFragment::addressText(typed),
              "Lenina, " + common::LocaleManager::getTranslate("ORDER_HISTORY_ADDRESS_FLAT") + " 5");
}

TEST_F(OrderAddressFragmentTest, TheSavedAddressButtonAsksForTheListWhileNoneIsLoaded)
{
    loadCities({{"MODE_OVENLARK_CLUB_AUTH_ENABLED", "Y"}});
    // The button is expected with sign-in enabled in the settings and a signed-in guest, so both
    // are set before the panel is built.
    User::setIsAuthed(true);
    auto* panel = showPanel(new OrderAddressFragment);
    ASSERT_TRUE(panel->addressButton()->isVisible());
    testkit::tap(panel->addressButton());
    EXPECT_EQ(kit.events, (QList<QVariantMap>{{{"operation", "ADDRESS"}}}));
    // Without a loaded list there is nothing to choose from, so the tap sends the request and
    // opens no drawer.
    EXPECT_FALSE(drawer());
}

} // namespace
