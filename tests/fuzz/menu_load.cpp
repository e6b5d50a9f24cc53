// Menu data through the whole load of Place, as the start-up reads the account's
// "rc_menu.json" from its cache folder, then the menu queries and the work-time rules over
// everything the data names: the menu walked from its root as a guest would open it (each
// section once, whatever its sections name), every product, present, city, street, point and
// news item, the statuses and the account's settings.
#include "FuzzHost.h"

#include "common/utils/Loose.h"
#include "data/App.h"
#include "data/Place.h"
#include "support/GuestState.h"
#include "utils/FileManager.h"

#include <QDateTime>
#include <QSet>

namespace {

using app::Place;

const QString ACCOUNT = QStringLiteral("1001");
// A fixed noon in UTC, used both as the app's clock and as the base of the work-time questions, so
// an input's result does not depend on when it is run.
const QDateTime NOW(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

// The bytes go to disk and come back through FileManager::open, so its reading of the file is
// exercised along with Place's. The owner is set before the data, under the same account id that
// names the folder.
void load(const QByteArray& bytes)
{
    fuzzing::setEdition();
    const QString folder = app::FileManager::folder(app::FileManager::ACCOUNT_DATA, ACCOUNT);
    // With a null folder the path below would shrink to "/rc_menu.json", at the root of the disk.
    if (folder.isNull())
        fuzzing::fail(QStringLiteral("no cache folder for the account"));
    fuzzing::writeFile(folder + QStringLiteral("/rc_menu.json"), bytes);
    app::OwnerInfoModel owner(QJsonObject{{"id", ACCOUNT}, {"jsonVersion", 2}});
    Place::setOwnerInfo(owner);
    Place::setData(app::FileManager::open(app::FileManager::ACCOUNT_DATA, ACCOUNT));
}

// The answers are dropped: what counts is that each lookup survives whatever ids and image names
// the data holds. A product without properties skips the last loop.
void askProduct(const app::ProductObject& product)
{
    Place::getProductById(product.id);
    Place::getInternaProductId(product.id);
    Place::getImageData(product.preview);
    Place::getImageData(product.standard);
    Place::getItem(product.id, Place::MODIFIERS_TYPE);
    for (const QJsonValue property : product.properties.value_or(QJsonArray()))
        Place::getItem(common::Loose::toText(property), Place::PROPERTY_TYPE);
}

// Breadth first from the root, each section once.
void walkMenu()
{
    QList<QString> waiting{QStringLiteral("root")};
    // The root counts as seen from the start, so a section that names "root" as its child does not
    // queue it again.
    QSet<QString> seen(waiting.begin(), waiting.end());
    while (!waiting.isEmpty()) {
        const app::MenuElements children = Place::getElementsFor(waiting.takeFirst());
        for (const app::CategoryObject& section : children.categories) {
            Place::getImageData(section.preview);
            // A section is marked when queued, not when taken, so duplicates still waiting are
            // caught too. If root lists A twice and A lists root, the queue goes root, A, empty,
            // and the walk ends after two rounds. Without the set, such a loop would never end.
            if (!seen.contains(section.id)) {
                seen.insert(section.id);
                waiting.append(section.id);
            }
        }
        for (const app::ProductObject& product : children.products)
            askProduct(product);
    }
    for (const app::ProductObject& present : Place::presents())
        askProduct(present);
    Place::isEnabledFirstPresent(1000);
}

void askCities()
{
    for (const app::IdObject& city : Place::cities()) {
        Place::getCityById(city.id);
        Place::getCityByName(city.name);
        Place::isEnabledSelfDeliveryInCity(city.id);
        Place::isEnabledStreetsForCity(city.id);
        for (const app::InCityObject& street : Place::getStreetsForCity(city.id)) {
            Place::getStreetById(street.id, city.id);
            Place::getStreetByName(street.name, city.id);
        }
        // Asked even for a city with no streets, where the loop above makes no name lookup.
        Place::getStreetByName(QStringLiteral("typed street"), city.id);
        for (int kind = 0; kind <= 2; ++kind)
            Place::getPointsForCity(city.id, kind);
    }
}

void askPoints()
{
    for (const QJsonValue point : Place::points()) {
        const QString id = common::Loose::toText(point[QStringLiteral("id")]);
        Place::getPointById(id);
        Place::getWorktimeFor(id);
        // Counted from noon UTC these are 12:00, 21:00 and 11:00 of the next day, so the questions
        // also reach past midnight UTC.
        for (int hours : {0, 9, 23})
            Place::isWorkingAt(id, NOW.toLocalTime().addSecs(hours * 3600));
    }
    for (int kind = 0; kind <= 2; ++kind) {
        Place::getPointsForPlace(kind);
        Place::getPlaceWorkTime(kind);
        // Kinds run from 0 to 2 but deliveries are asked for as 1 to 3, the same range as in the
        // order statuses below.
        Place::getDelivery(kind + 1);
    }
    Place::isPlaceWorkingAt(NOW.addSecs(3600));
}

void askTheRest()
{
    for (const QString& filter : {QString(), QStringLiteral("root")})
        for (const app::NewsObject& news : Place::getNewsFor(filter))
            Place::getImageData(news.preview);
    // All 24 pairs of status and delivery are asked, whether or not the data describes them.
    for (int status = 0; status < 8; ++status) {
        for (int delivery = 1; delivery <= 3; ++delivery) {
            Place::getOrderStatus2delivery(status, delivery);
            Place::getOrderStatus2deliveryColor(status, delivery);
        }
    }
    Place::logo();
    Place::currencyCode();
    Place::currencyName();
    Place::mainContent();
    Place::drawerInfo();
    Place::socialNetworks();
    Place::loyaltyInfo();
    Place::loyaltyPresent();
    Place::franchises();
    Place::productContentType();
    Place::productDescriptionMaxHeight();
    Place::screenTransitionId();
    Place::multipleSplitter();
    Place::aboutHtml();
    Place::isEnabledLoyaltySteps();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // State is static and outlives an input, so it is cleared first. The clock and the data must
    // be in place before the walks, which read them through Place.
    testkit::forgetGuestState();
    app::App::setClock([] { return NOW; });
    load(fuzzing::bytes(data, size));
    walkMenu();
    askCities();
    askPoints();
    askTheRest();
    return 0;
}
