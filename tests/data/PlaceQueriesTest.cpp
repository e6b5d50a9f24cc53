/*
 * Exercises the static look-ups of Place over the fixture menu: sections, products, pictures,
 * cities, streets, points and news. The set-up loads that menu before each test, and the tests
 * then query Place's shared static state directly. Most list results are reduced to their ids, so
 * one comparison checks content, order and length together. Tests that need a different menu or
 * language replace the data with Place::setData or change the locale, and load again where names
 * have to follow the new language.
 */
#include "data/MenuFixture.h"

#include "common/utils/Loose.h"

#include <QJsonArray>
#include <QJsonDocument>

using app::Place;

namespace {

class PlaceQueries : public fixtures::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        loadMenu();
    }

    // Serves any range whose elements carry an id member. JSON arrays have no such member and go
    // to the non-template overload below, which the compiler prefers for them.
    template <typename Records> static QStringList idsOf(const Records& records)
    {
        QStringList ids;
        for (const auto& record : records)
            ids.append(record.id);
        return ids;
    }

    // Adds one text for each entry even when the id is missing, so the length of the result equals
    // the length of the array.
    static QStringList idsOf(const QJsonArray& entries)
    {
        QStringList ids;
        for (const QJsonValue entry : entries)
            ids.append(common::Loose::toText(entry["id"]));
        return ids;
    }
};

TEST_F(PlaceQueries, ASectionWithSubSectionsListsOnlyThem)
{
    // Section 10 has sub-sections, so its products stay empty; section 20 below shows the other
    // case, a section that lists products.
    const app::MenuElements pizza = Place::getElementsFor("10");
    EXPECT_EQ(idsOf(pizza.categories), QStringList({"11", "12", "13"}));
    EXPECT_TRUE(pizza.products.isEmpty());

    EXPECT_EQ(idsOf(Place::getElementsFor("root").categories), QStringList({"10", "20"}));

    const app::MenuElements drinks = Place::getElementsFor("20");
    // The third id is empty: an id listed by the section but unknown to the menu keeps its place
    // in the list. Code that walks the products has to expect records without an id.
    EXPECT_EQ(idsOf(drinks.products), QStringList({"201", "202", ""}))
        << "an unknown id gives an unfilled record";
    EXPECT_EQ(drinks.products[0].recommended, "101");

    // Section 13 is listed under section 10 and yet has no elements. An unknown section gives the
    // same empty answer, so the result alone does not tell the two apart.
    EXPECT_TRUE(Place::getElementsFor("13").isEmpty());
    EXPECT_TRUE(Place::getElementsFor("nowhere").isEmpty());
}

TEST_F(PlaceQueries, FindsProductsPresentsAndItems)
{
    const app::ProductObject margherita = Place::getProductById("101");
    // The exact comparison of doubles works here because 350.5 is a sum of powers of two and has
    // an exact binary form.
    EXPECT_EQ(margherita.price, 350.5);
    EXPECT_TRUE(margherita.hasModifiers);
    // A miss is a default record, not an empty optional. The id has to be tested, since a price of
    // 0 does not by itself mean that nothing was found.
    const app::ProductObject missing = Place::getProductById("404");
    EXPECT_EQ(missing.id, "");
    EXPECT_EQ(missing.price, 0);

    EXPECT_EQ(idsOf(Place::presents()), QStringList({"301", "302"}));
    // The limit is inclusive: 149 is one short of it and 150 reaches it.
    EXPECT_FALSE(Place::isEnabledFirstPresent(149));
    EXPECT_TRUE(Place::isEnabledFirstPresent(150));

    EXPECT_EQ(Place::getItem("1", Place::PROPERTY_TYPE)["name"], "prop_spicy");
    // For news the first argument is a position counted from zero. The listing is n3, n4, n5, so
    // position 2 gives n5.
    EXPECT_EQ(Place::getItem("2", Place::NEWS_TYPE)["id"], "n5") << "news by position after pruning";
    EXPECT_TRUE(Place::getItem("101", Place::MODIFIERS_TYPE).isObject());
    // Id 101 exists, but 32 is no known element type, and the answer is an undefined value instead
    // of an empty object.
    EXPECT_TRUE(Place::getItem("101", 32).isUndefined());
}

TEST_F(PlaceQueries, MapsExternalIdsOnlyWhileACatalogueSystemFeedsTheMenu)
{
    // With no syncSystem in the data the id passes through unchanged, even though nothing maps it.
    EXPECT_EQ(Place::getInternaProductId("ext-1"), "ext-1");

    // The changes go into a local copy and take effect only when setData hands it over.
    QJsonObject data = fixtures::menu();
    data["syncSystem"] = "iiko";
    data["externalToInternal"] = QJsonObject{{"ext-1", "101"}, {"ext-2", 102}};
    Place::setData(data);

    EXPECT_EQ(Place::syncSystem(), "iiko");
    EXPECT_EQ(Place::getInternaProductId("ext-1"), "101");
    // The map holds the number 102 for ext-2, and it comes back as text like the other ids.
    EXPECT_EQ(Place::getInternaProductId("ext-2"), "102");
    // Once a system is named, an unmapped id gives a null string and no longer the id itself.
    EXPECT_TRUE(Place::getInternaProductId("ext-9").isNull());
}

TEST_F(PlaceQueries, FillsPictureFacts)
{
    const common::ImageModel logo = Place::logo();
    EXPECT_EQ(logo.name, "Logo");
    EXPECT_EQ(logo.width, 100);
    EXPECT_EQ(logo.source, "https://cdn.ovenlark.example/logo.png");

    // The requested id serves as both id and name for this picture.
    const common::ImageModel onlyUrl = Place::getImageData("img_only_url");
    EXPECT_EQ(onlyUrl.id, "img_only_url");
    EXPECT_EQ(onlyUrl.name, "img_only_url");
    EXPECT_EQ(onlyUrl.source, "https://cdn.ovenlark.example/only.png");

    // The other fields are still filled when the address is absent; only the source stays null.
    const common::ImageModel noUrl = Place::getImageData("img_no_url");
    EXPECT_EQ(noUrl.width, 64);
    EXPECT_TRUE(noUrl.source.isNull());
}

TEST_F(PlaceQueries, FindsCitiesAndStreetsWithLooseIds)
{
    EXPECT_EQ(idsOf(Place::cities()), QStringList({"1", "2", "3", "4"}));
    // The look-up by id gives an empty result on a miss, while the look-up by name gives a record
    // with an empty id. Callers have to check each in its own way.
    EXPECT_EQ(Place::getCityById("2")->name, "city_tver");
    EXPECT_FALSE(Place::getCityById("9"));
    EXPECT_EQ(Place::getCityByName("Moscow").id, "1");
    EXPECT_TRUE(Place::getCityByName("Atlantis").id.isEmpty());

    EXPECT_EQ(idsOf(Place::getStreetsForCity("1")), QStringList({"11", "12", "13"}));
    // Streets are searched within one city: 12 belongs to city 1, so asking city 2 for it finds
    // nothing.
    EXPECT_EQ(Place::getStreetById("12", "1").name, "st_tverskaya");
    EXPECT_TRUE(Place::getStreetById("12", "2").id.isEmpty());
    EXPECT_TRUE(Place::isEnabledStreetsForCity("2"));
    EXPECT_FALSE(Place::isEnabledStreetsForCity("3"));

    // A look-up by street name has three outcomes: a known street with its id, a record with just
    // the typed name and no id, or no value at all when the city has no street map.
    EXPECT_EQ(Place::getStreetByName("Sovetskaya", "2")->cityId, "2");
    const std::optional<app::InCityObject> typed = Place::getStreetByName("Arbat", "1");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->name, "Arbat");
    EXPECT_TRUE(typed->id.isEmpty());
    EXPECT_FALSE(Place::getStreetByName("Arbat", "99")) << "a city without a street map";
}

TEST_F(PlaceQueries, NamesAreTranslatedInTheLocaleOfTheLoad)
{
    // Changing the locale does not rename cities already loaded. Moscow is still found by its
    // English name until loadMenu translates the names again.
    common::LocaleManager::setLocale("ru_RU");
    EXPECT_EQ(Place::getCityByName("Moscow").id, "1");
    EXPECT_TRUE(Place::getCityByName("Москва").id.isEmpty());
    loadMenu();
    EXPECT_EQ(Place::getCityByName("Москва").id, "1");
}

TEST_F(PlaceQueries, StreetsTakeTheirNamesInTheLocaleOfTheLoadLikeTheCities)
{
    // The menu was loaded in en_US; the guest switches the language before the first look-up.
    common::LocaleManager::setLocale("ru_RU");
    EXPECT_EQ(Place::getCityByName("Moscow").id, "1");
    EXPECT_EQ(Place::getStreetByName("Tverskaya", "1")->id, "12") << "the city is found, so are its streets";
    // The dereference is valid on this miss because city 1 has streets, so an unknown name still
    // gives a record, with an empty id.
    EXPECT_TRUE(Place::getStreetByName("Тверская", "1")->id.isEmpty());
    loadMenu();
    // The reverse direction: the data was loaded in Russian and the locale is then set back to
    // English, yet the Russian names go on matching.
    common::LocaleManager::setLocale("en_US");
    EXPECT_EQ(Place::getCityByName("Москва").id, "1");
    EXPECT_EQ(Place::getStreetByName("Тверская", "1")->id, "12");
}

TEST_F(PlaceQueries, FiltersPointsByCityAndKind)
{
    struct Case
    {
        const char* city;
        int kind;
        QStringList points;
    };
    // Kind 0 does not filter. In city 1, kind 1 gives p1 and p2, kind 2 gives p_night, and kind 4
    // gives all three. City 2 has no points of kind 1, which gives an empty list.
    const Case cases[] = {
        {"1", 0, {"p1", "p2", "p_night"}}, {"1", 1, {"p1", "p2"}}, {"1", 2, {"p_night"}},
        {"1", 4, {"p1", "p2", "p_night"}}, {"2", 1, {}},           {"2", 2, {"p_six", "p_allday"}},
    };
    for (const Case& row : cases)
        EXPECT_EQ(idsOf(Place::getPointsForCity(row.city, row.kind)), row.points)
            << row.city << " " << row.kind;

    // Without a city the filter runs over the points of every city. Kind 1 still gives p1 and p2
    // because city 2 adds none, and kind 0 returns the whole array.
    EXPECT_EQ(idsOf(Place::getPointsForPlace(1)), QStringList({"p1", "p2"}));
    EXPECT_EQ(Place::getPointsForPlace(0), Place::points());
    EXPECT_EQ(Place::getPointById("p2")["name"], "point_north");
    EXPECT_TRUE(Place::getPointById("p9").isEmpty());
    EXPECT_TRUE(Place::isEnabledSelfDeliveryInCity("2"));
    EXPECT_FALSE(Place::isEnabledSelfDeliveryInCity("3"));
    // The result is dereferenced here because kind 4 exists; an unknown kind such as 8 gives an
    // empty one and has to be tested first.
    EXPECT_EQ((*Place::getDelivery(4))["cities"], QJsonArray({"2"}));
    EXPECT_FALSE(Place::getDelivery(8));
}

TEST_F(PlaceQueries, MeasuresTheGuestsDistanceIntoCopiesOfThePoints)
{
    const QJsonObject atZero{{"latitude", 0}, {"longitude", 0}};
    // One degree of latitude is 111194.93 m, which is 6371000 * pi / 180. In the third row 0.01
    // degrees of latitude is about 1112 m and 0.02 degrees of longitude at that latitude about
    // 1251 m, together 1674 m. Coordinates given as text count like numbers.
    const struct
    {
        QJsonObject point;
        QJsonObject location;
        // The value is -1 when no distance can be given: a coordinate is missing or null on either
        // side, or the guest's latitude is 90 or longitude 180, the values User::location()
        // reports by default.
        double metres;
    } rows[] = {
        {{{"latitude", 1}, {"longitude", 0}}, atZero, 111194.93},
        {{{"latitude", "55.75"}, {"longitude", "37.6"}}, {{"latitude", 55.75}, {"longitude", 37.6}}, 0},
        {{{"latitude", 55.76}, {"longitude", 37.62}}, {{"latitude", 55.75}, {"longitude", 37.6}}, 1674.09},
        {{{"latitude", 1}, {"longitude", 0}}, {{"latitude", 90}, {"longitude", 0}}, -1},
        {{{"latitude", 1}, {"longitude", 0}}, {{"latitude", 0}, {"longitude", 180}}, -1},
        {{{"latitude", 1}, {"longitude", 0}}, {{"latitude", 0}}, -1},
        {{{"latitude", 1}}, atZero, -1},
        {{{"latitude", 1}, {"longitude", QJsonValue::Null}}, atZero, -1},
    };
    // The expected distances are rounded to centimetres, hence the tolerance of 0.01 m.
    for (const auto& row : rows)
        EXPECT_NEAR(Place::distanceToPoint(row.point, row.location), row.metres, 0.01)
            << QJsonDocument(row.point).toJson().toStdString()
            << QJsonDocument(row.location).toJson().toStdString();

    // The result keeps the size and order of the points, and a point without coordinates gets -1
    // instead of being dropped.
    const QJsonArray measured = Place::withDistances(Place::points(), atZero);
    ASSERT_EQ(measured.size(), Place::points().size());
    EXPECT_EQ(measured[0]["id"], "p1");
    EXPECT_EQ(measured[0]["distance"], -1) << "the fixture's points have no coordinates";
    EXPECT_FALSE(Place::points()[0].toObject().contains("distance")) << "the menu data stays as it was";
}

TEST_F(PlaceQueries, ListsNewsStatusesAndContent)
{
    EXPECT_EQ(idsOf(Place::getNewsFor()), QStringList({"n3", "n4", "n5"}));
    EXPECT_EQ(idsOf(Place::getNewsFor("root")), QStringList({"n3"}));
    EXPECT_TRUE(Place::getNewsFor("menu").isEmpty());

    // The text depends on both numbers: status 3 reads as ready for delivery kind 2 and as done
    // for kind 1. An unknown status gives an empty text, and further down the colour 0.
    EXPECT_EQ(Place::getOrderStatus2delivery(3, 2), "status_ready_self");
    EXPECT_EQ(Place::getOrderStatus2delivery(3, 1), "status_done");
    EXPECT_EQ(Place::getOrderStatus2delivery(7, 1), "");
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(3, 2), 0x00ff00u) << "a zero colour falls through";
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(1, 2), 255u);
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(1, 1), 0xff0000u);
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(7, 1), 0u);

    EXPECT_EQ(Place::currencyCode(), "RUB");
    EXPECT_EQ(Place::currencyName(), "cur_rub");
    EXPECT_EQ(Place::email(), "hello@ovenlark.example");
    // The check is for null, because an empty string would also pass a comparison with "".
    EXPECT_TRUE(Place::site().isNull()) << "an empty link reads as absent";
    EXPECT_EQ(Place::mainContent().size(), 2);
    EXPECT_EQ(Place::drawerInfo().at(0)["source"], "https://blog.ovenlark.example");
    EXPECT_EQ(Place::socialNetworks(), QJsonArray({"vk", "fb"}));
    EXPECT_EQ(Place::loyaltyInfo()["title"], "loyalty_info_title");
    EXPECT_TRUE(QJsonObject(Place::loyaltyPresent()).contains("title"));
}

} // namespace
