/*
 * Installs downloaded menu data in the shared PlaceStore and prepares it for the screens. setData
 * first clears what was derived from earlier data, then stores the new object, and only for a
 * matching format version builds the name lookups and rewrites parts of the object in place. The
 * getters read that same object by path, so they see the rewritten form. Loyalty steps are the
 * exception: they are copied out of the data and can be replaced on their own.
 */
#include "data/place/PlaceMenuData.h"

#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/LoyaltySteps.h"
#include "data/place/PlaceSettings.h"
#include "data/place/PlaceStore.h"
#include "values/DeliveryType.h"

#include <type_traits>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

const QString CITIES = QStringLiteral("cities");
const QString ID = QStringLiteral("id");
const QString NAME = QStringLiteral("name");

// Drops what belongs to earlier data, so that nothing of a previous account survives a
// load that stops early.
void forgetPrepared(PlaceStore& store)
{
    // The account settings are not cleared here, because setData rebuilds them on every call, even
    // for absent data.
    store.worktimes.clear();
    LoyaltySteps::clearData();
    store.loyaltySteps = QJsonArray();
    store.isEnabledLoyaltySteps = false;
    store.cityNameToId.clear();
    store.streetNames = StreetNames();
}

// Cities by their names translated in the locale current now, a later city with the
// same name replacing the earlier; the streets take that locale's names on first lookup.
void updateAddressNames(PlaceStore& store, const QJsonObject& root)
{
    const QJsonArray cities = Loose::at(root, CITIES).toArray();
    for (const QJsonValue city : cities) {
        const QJsonObject entry = city.toObject();
        store.cityNameToId.insert(LocaleManager::getTranslate(Loose::textOrEmpty(entry[NAME])),
                                  IdObject(entry));
    }
    store.streetNames = StreetNames(cities, Loose::at(root, QStringLiteral("streets")).toArray());
}

// The delivery kinds the cities list, in the order courier, pick-up, in the restaurant:
// each with the first name met and the ids of the cities that offer it.
QJsonArray deliveriesOf(const QJsonObject& root)
{
    struct Kind
    {
        // A default QJsonValue is null, not undefined, so this start value is what lets the result
        // leave out a name the data never gave.
        QJsonValue name = QJsonValue(QJsonValue::Undefined);
        QJsonArray cities;
    };
    QHash<QString, Kind> kinds;
    for (const QJsonValue city : Loose::at(root, CITIES).toArray()) {
        const QJsonObject cityEntry = city.toObject();
        for (const QJsonValue delivery : cityEntry[QStringLiteral("deliveries")].toArray()) {
            const QJsonObject entry = delivery.toObject();
            const QString kindId = Loose::toText(entry[ID]);
            if (kindId.isNull())
                continue;
            // Must be asked before the next line, since operator[] inserts the missing kind.
            const bool isFirst = !kinds.contains(kindId);
            Kind& kind = kinds[kindId];
            if (isFirst)
                kind.name = entry[NAME];
            kind.cities.append(cityEntry[ID]);
        }
    }
    QJsonArray result;
    // The hash has no order, so this fixed list sets it, and kinds with other ids are left out. If
    // city 5 offers courier and city 7 courier and pick-up, the result is courier with [5, 7],
    // then pick-up with [7].
    for (const int kindId : {DeliveryType::COURIER, DeliveryType::SELF, DeliveryType::RESTAURANT}) {
        const auto kind = kinds.constFind(QString::number(kindId));
        if (kind == kinds.constEnd())
            continue;
        QJsonObject entry{{ID, kindId}, {QStringLiteral("cities"), kind->cities}};
        if (!kind->name.isUndefined())
            entry.insert(NAME, kind->name);
        result.append(entry);
    }
    // Without a known kind the list still holds courier with no cities, so callers never get an
    // empty array from here.
    if (result.isEmpty())
        result.append(QJsonObject{{ID, DeliveryType::COURIER}, {QStringLiteral("cities"), QJsonArray()}});
    return result;
}

// Changes root.outer.inner through the edit, which tells whether it changed anything;
// the data keeps its shape when nothing changes.
template <typename Inner, typename Edit>
void editNested(QJsonObject& root, const QString& outerKey, const QString& innerKey, Edit edit)
{
    // Qt's JSON values are copied on reading, so an edit reaches the root only when the inner
    // value is put back into the outer and the outer into the root. A missing key reads as empty,
    // and nothing is inserted unless the edit reports a change.
    QJsonObject outer = root.value(outerKey).toObject();
    Inner inner;
    if constexpr (std::is_same_v<Inner, QJsonArray>)
        inner = outer.value(innerKey).toArray();
    else
        inner = outer.value(innerKey).toObject();
    if (!edit(inner))
        return;
    outer.insert(innerKey, inner);
    root.insert(outerKey, outer);
}

// Older files name a franchise link "src".
void updateFranchises(QJsonObject& root)
{
    editNested<QJsonArray>(root, QStringLiteral("franchises"), QStringLiteral("items"),
                           [](QJsonArray& items) {
                               bool changed = false;
                               for (QJsonValueRef item : items) {
                                   QJsonObject link = item.toObject();
                                   // A link that already has "source" is left alone, even beside a
                                   // "src". So {"src": "x"} becomes {"source": "x"}, while
                                   // {"source": "a", "src": "b"} stays as it is.
                                   if (Loose::isTruthy(link.value(QStringLiteral("source"))) ||
                                       !Loose::isTruthy(link.value(QStringLiteral("src"))))
                                       continue;
                                   link.insert(QStringLiteral("source"), link.take(QStringLiteral("src")));
                                   // The item is a QJsonValueRef, so this assignment writes into
                                   // the array; changing the copy in link alone would not.
                                   item = link;
                                   changed = true;
                               }
                               return changed;
                           });
}

// Every product with an entry in "modifier" is marked as having modifiers.
void updateModifiers(QJsonObject& root)
{
    const QJsonObject modifiers = root.value(QStringLiteral("modifier")).toObject();
    editNested<QJsonObject>(
        root, QStringLiteral("menu"), QStringLiteral("elements"), [&modifiers](QJsonObject& elements) {
            bool changed = false;
            for (auto entry = modifiers.constBegin(); entry != modifiers.constEnd(); ++entry) {
                const auto element = elements.find(entry.key());
                // A modifier entry for a product that the menu lacks is skipped, so no half-made
                // product is added.
                if (element == elements.end() || !element->isObject())
                    continue;
                QJsonObject product = element->toObject();
                product.insert(QStringLiteral("hasModifiers"), true);
                *element = product;
                changed = true;
            }
            return changed;
        });
}

// News whose end lies before now are dropped; an unreadable end keeps the item.
void updateNews(QJsonObject& root)
{
    const QString newsKey = QStringLiteral("news");
    const QJsonArray news = root.value(newsKey).toArray();
    // Taken once, so that every item is measured against the same moment.
    const QDateTime now = App::currentTime();
    QJsonArray current;
    for (const QJsonValue item : news) {
        const QDateTime end =
            common::DateTime::getDateFromUTCTimeStamp(Loose::toText(item[QStringLiteral("dateEnd")]));
        // An end equal to now still counts as current.
        if (!end.isValid() || end >= now)
            current.append(item);
    }
    // Written back only when something was dropped, so data without news does not gain an empty
    // list.
    if (current.size() != news.size())
        root.insert(newsKey, current);
}

} // namespace

const QJsonObject& PlaceMenuData::data()
{
    // Static, so that the returned reference stays valid when no data is stored.
    static const QJsonObject EMPTY;
    const std::optional<QJsonObject>& stored = PlaceStore::instance().data;
    return stored ? *stored : EMPTY;
}

void PlaceMenuData::setData(std::optional<QJsonObject> data)
{
    PlaceStore& store = PlaceStore::instance();
    // Comes before both early returns below, so neither can leave lookups of the previous account
    // behind.
    forgetPrepared(store);
    store.data = std::move(data);
    // Runs before the check for absent data, so that clearing the data also replaces the old
    // account's settings. It reads through the store, so the data must already be in place.
    store.accountSettings = AccountSettings(PlaceStore::dataAt(u"settings").toObject());
    if (!store.data)
        return;
    QJsonObject& root = *store.data;
    // Must come before updateAddressNames, which keys the cities by their translated names. It
    // also runs for data of another version, so its texts are available too.
    LocaleManager::addVocabularies(translates());
    // Data of another format generation is only readable; the controller downloads it again.
    if (PlaceSettings::ownerInfo().jsonVersion != jsonVersion())
        return;
    updateAddressNames(store, root);
    // Replaces any "deliveries" the root already had with the list gathered from its cities.
    root.insert(QStringLiteral("deliveries"), deliveriesOf(root));
    updateFranchises(root);
    updateModifiers(root);
    updateNews(root);
    store.loyaltySteps = PlaceStore::dataAt(u"loyalty_steps").toArray();
    // Settled once per load; setLoyaltySteps changes the steps but not this flag.
    store.isEnabledLoyaltySteps = !store.loyaltySteps.isEmpty();
}

qint32 PlaceMenuData::jsonVersion()
{
    // Only a missing version takes the default; a value that is present, even null, goes through
    // the conversion. setData compares the result with the owner's version.
    const QJsonValue value = PlaceStore::dataAt(u"jsonVersion");
    return value.isUndefined() ? OwnerInfoModel::DEFAULT_JSON_VERSION : Loose::toInt(value);
}

qint32 PlaceMenuData::version()
{
    return Loose::toInt(PlaceStore::dataAt(u"version"));
}

QJsonObject PlaceMenuData::translates()
{
    return PlaceStore::dataAt(u"translates").toObject();
}

QJsonArray PlaceMenuData::news()
{
    return PlaceStore::dataAt(u"news").toArray();
}

QJsonArray PlaceMenuData::deliveries()
{
    return PlaceStore::dataAt(u"deliveries").toArray();
}

QJsonArray PlaceMenuData::franchises()
{
    // For prepared data, updateFranchises has already moved the links under "source".
    return PlaceStore::dataAt(u"franchises.items").toArray();
}

const QJsonArray& PlaceMenuData::loyaltySteps()
{
    return PlaceStore::instance().loyaltySteps;
}

void PlaceMenuData::setLoyaltySteps(const QJsonArray& steps)
{
    PlaceStore::instance().loyaltySteps = steps;
}

bool PlaceMenuData::isEnabledLoyaltySteps()
{
    return PlaceStore::instance().isEnabledLoyaltySteps;
}

} // namespace app
