/*
 * Answers questions about the loaded menu data without keeping any state of its own. Most queries
 * build a dotted path such as "menu.sections.12" and read it through PlaceStore::dataAt. The rest
 * scan an array for a matching id, or use the name lookups held in PlaceStore. Raw JSON goes
 * through the Loose helpers before it is compared or turned into a model, so numbers and texts are
 * interchangeable as ids. Because each call reads the store afresh, results follow the data loaded
 * at that moment, and callers get copies or newly built records.
 */
#include "data/place/PlaceQueries.h"

#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "data/place/PlaceMenuData.h"
#include "data/place/PlaceStore.h"
#include "values/DeliveryType.h"

#include <cmath>

namespace app {

using common::ImageModel;
using common::Loose;
using common::To;

namespace {

const QString ID = QStringLiteral("id");
const QString CITY_ID = QStringLiteral("cityId");
const QString LATITUDE = QStringLiteral("latitude");
const QString LONGITUDE = QStringLiteral("longitude");

// Both a missing key and an explicit null count as no coordinate, while 0 is accepted, since it is
// a real latitude and longitude.
bool hasCoordinates(const QJsonObject& place)
{
    const QJsonValue latitude = place[LATITUDE];
    const QJsonValue longitude = place[LONGITUDE];
    return !latitude.isUndefined() && !latitude.isNull() && !longitude.isUndefined() && !longitude.isNull();
}

QJsonValue read(const QString& path)
{
    return PlaceStore::dataAt(path);
}

// The null test comes first because Qt treats a null and an empty QString as equal. Without it, a
// record whose id has no text would match an empty id.
bool isId(const QJsonValue& value, const QString& id)
{
    const QString text = Loose::toText(value);
    return !text.isNull() && text == id;
}

// A point flag counts when it equals true loosely: true, 1 or the text "1".
bool isSet(const QJsonValue& flag)
{
    // Booleans are answered directly, and the loose number comparison is kept for numbers and
    // texts. Null, missing, array and object values leave the flag off.
    if (flag.isBool())
        return flag.toBool();
    return (flag.isDouble() || flag.isString()) && Loose::toReal(flag) == 1;
}

// The two flags are independent, so a point with both set is found for courier and for self
// delivery. An unlisted kind filters nothing.
bool isOfKind(const QJsonObject& point, int kind)
{
    switch (kind) {
    case DeliveryType::COURIER:
        return isSet(point[QStringLiteral("isDeliveryPoint")]);
    case DeliveryType::SELF:
        return isSet(point[QStringLiteral("isSelfPoint")]);
    default:
        return true;
    }
}

// Gives exactly one record per id, in the order of the ids. An id without a usable entry still
// yields a record, built from a null value, so ids [5, 9] with only 5 in the table give two
// records and positions keep matching.
template <typename Record> QList<Record> recordsOf(const QJsonArray& ids, const QJsonObject& entries)
{
    QList<Record> records;
    records.reserve(ids.size());
    for (const QJsonValue id : ids) {
        const QJsonValue entry = entries.value(Loose::toText(id));
        records.append(Record(Loose::isTruthy(entry) ? entry : QJsonValue()));
    }
    return records;
}

QString textAt(const QString& path)
{
    return Loose::toText(read(path));
}

// Colours come as numbers or as "0x" hexadecimal texts.
quint32 colorOf(const QJsonValue& value)
{
    // toString gives an empty text for a JSON number, so numbers skip the prefix test and reach
    // the integer conversion below.
    const QString text = value.toString();
    // The prefix is cut off before parsing: "0xFF8800" becomes "FF8800" and then 16746496. Digits
    // that do not parse give 0, which the status colour query takes as no colour.
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        return text.mid(2).toUInt(nullptr, 16);
    // The cast keeps the bits of a negative number, so -1 becomes 0xFFFFFFFF.
    return static_cast<quint32>(Loose::toInt(value));
}

// A field of a status: per delivery kind, or of the general status table.
QJsonValue perKindStatus(double status, double delivery, const QString& field)
{
    // The delivery kind comes before the status in the path, the reverse of the argument order:
    // status 3 with delivery 1 reads "statuses2delivery.1.3.name" for the name field.
    return read(QStringLiteral("statuses2delivery.") + Loose::toText(delivery) + u'.' +
                Loose::toText(status) + u'.' + field);
}

QJsonValue generalStatus(double status, const QString& field)
{
    return read(QStringLiteral("orderStatuses.") + Loose::toText(status) + u'.' + field);
}

} // namespace

// The kind picks the table and the id becomes the last step of the path. An unknown kind gives
// undefined, the same as a miss, so callers need one check for both.
QJsonValue PlaceQueries::getItem(const QString& id, int kind)
{
    switch (kind) {
    case CATEGORY_TYPE:
        return read(QStringLiteral("menu.sections.") + id);
    case PRODUCT_TYPE:
        return read(QStringLiteral("menu.elements.") + id);
    case NEWS_TYPE:
        return read(QStringLiteral("news.") + id);
    case MODIFIERS_TYPE:
        return read(QStringLiteral("modifier.") + id);
    case PROPERTY_TYPE:
        return read(QStringLiteral("menu.properties.") + id);
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

MenuElements PlaceQueries::getElementsFor(const QString& nodeId)
{
    const QJsonValue node =
        nodeId == u"root" ? read(QStringLiteral("menu.root")) : getItem(nodeId, CATEGORY_TYPE);
    // Covers an unknown id as well as a menu that is not loaded: both end as an empty
    // MenuElements.
    if (!node.isObject())
        return {};
    MenuElements children;
    // Sub-sections win. A node that lists both sections and elements returns only its categories,
    // and products are read only when the section list is missing or empty.
    const QJsonArray sectionIds = node[QStringLiteral("sectionsAsArray")].toArray();
    if (!sectionIds.isEmpty()) {
        children.categories =
            recordsOf<CategoryObject>(sectionIds, read(QStringLiteral("menu.sections")).toObject());
        return children;
    }
    const QJsonArray elementIds = node[QStringLiteral("elementsAsArray")].toArray();
    children.products =
        recordsOf<ProductObject>(elementIds, read(QStringLiteral("menu.elements")).toObject());
    return children;
}

ProductObject PlaceQueries::getProductById(const QString& id)
{
    // Anything but an object is swapped for an empty object, so ProductObject is built from an
    // object in either case.
    const QJsonValue element = getItem(id, PRODUCT_TYPE);
    return ProductObject(element.isObject() ? element : QJsonObject());
}

QList<ProductObject> PlaceQueries::presents()
{
    // Presents are stored as ids alone; their records come from the same "menu.elements" table as
    // ordinary products.
    return recordsOf<ProductObject>(read(QStringLiteral("menu.presents.elementsAsArray")).toArray(),
                                    read(QStringLiteral("menu.elements")).toObject());
}

bool PlaceQueries::isEnabledFirstPresent(double points)
{
    // Any present within reach is enough, not just the first of the list, and an equal price
    // counts: 100 points reach a present with lPrice 100. With no presents the answer is false.
    for (const ProductObject& present : presents()) {
        if (present.lPrice <= points)
            return true;
    }
    return false;
}

QString PlaceQueries::getInternaProductId(const QString& id)
{
    // The test is for null, not for empty. Without a sync system the id is already the internal
    // one and the mapping table is not read.
    if (syncSystem().isNull())
        return id;
    const QJsonValue mapped = read(QStringLiteral("externalToInternal.") + id);
    return mapped.isString() || mapped.isDouble() ? Loose::toText(mapped) : QString();
}

QString PlaceQueries::syncSystem()
{
    return textAt(QStringLiteral("syncSystem"));
}

ImageModel PlaceQueries::getImageData(const QString& imageId)
{
    // The descriptive fields come from "imagesData" and the source from the separate "images"
    // table, which overwrites whatever source the model took from its record.
    ImageModel image(read(QStringLiteral("imagesData.") + imageId));
    image.source = textAt(QStringLiteral("images.") + imageId);
    // The id has to be filled before the name, because the name falls back to the id. For imageId
    // "12" with no stored record, both end up as "12".
    if (image.id.isEmpty())
        image.id = imageId;
    if (image.name.isEmpty())
        image.name = image.id;
    return image;
}

ImageModel PlaceQueries::logo()
{
    // "about.preview" holds an image id rather than an address, so it is resolved through
    // getImageData.
    const QString preview = textAt(QStringLiteral("about.preview"));
    return preview.isNull() ? ImageModel() : getImageData(preview);
}

QList<IdObject> PlaceQueries::cities()
{
    QList<IdObject> cities;
    for (const QJsonValue city : read(QStringLiteral("cities")).toArray())
        cities.append(IdObject(city));
    return cities;
}

std::optional<IdObject> PlaceQueries::getCityById(const QString& cityId)
{
    for (const QJsonValue city : read(QStringLiteral("cities")).toArray()) {
        if (isId(city[ID], cityId))
            return IdObject(city);
    }
    return std::nullopt;
}

IdObject PlaceQueries::getCityByName(const QString& name)
{
    return PlaceStore::instance().cityNameToId.value(name);
}

QList<InCityObject> PlaceQueries::getStreetsForCity(const QString& cityId)
{
    QList<InCityObject> streets;
    for (const QJsonValue street : read(QStringLiteral("streets")).toArray()) {
        if (isId(street[CITY_ID], cityId))
            streets.append(InCityObject(street));
    }
    return streets;
}

InCityObject PlaceQueries::getStreetById(const QString& streetId, const QString& cityId)
{
    for (const QJsonValue street : read(QStringLiteral("streets")).toArray()) {
        // Both ids must match, so a street id that exists only in another city counts as a miss
        // and gives a default record.
        if (isId(street[ID], streetId) && isId(street[CITY_ID], cityId))
            return InCityObject(street);
    }
    return InCityObject();
}

std::optional<InCityObject> PlaceQueries::getStreetByName(const QString& name, const QString& cityId)
{
    return PlaceStore::instance().streetNames.find(name, cityId);
}

bool PlaceQueries::isEnabledStreetsForCity(const QString& cityId)
{
    for (const QJsonValue street : read(QStringLiteral("streets")).toArray()) {
        if (isId(street[CITY_ID], cityId))
            return true;
    }
    return false;
}

QJsonArray PlaceQueries::points()
{
    return read(QStringLiteral("points")).toArray();
}

QJsonObject PlaceQueries::getPointById(const QString& pointId)
{
    for (const QJsonValue point : points()) {
        if (isId(point[ID], pointId))
            return point.toObject();
    }
    return {};
}

QJsonArray PlaceQueries::getPointsForCity(const QString& cityId, int kind)
{
    QJsonArray found;
    for (const QJsonValue point : points()) {
        if (isId(point[CITY_ID], cityId) && isOfKind(point.toObject(), kind))
            found.append(point);
    }
    return found;
}

QJsonArray PlaceQueries::getPointsForPlace(int kind)
{
    // The other kinds filter nothing, so the whole array is returned without a scan. The result is
    // the same as isOfKind would give.
    if (kind != DeliveryType::COURIER && kind != DeliveryType::SELF)
        return points();
    QJsonArray found;
    for (const QJsonValue point : points()) {
        if (isOfKind(point.toObject(), kind))
            found.append(point);
    }
    return found;
}

double PlaceQueries::distanceToPoint(const QJsonObject& point, const QJsonObject& location)
{
    // -1 marks an unknown distance, since 0 is a valid one for a guest standing at the point. It
    // sorts below each real distance, so code that looks for the nearest point has to treat it
    // separately.
    if (!isKnownLocation(location) || !hasCoordinates(point))
        return -1;
    const double phi1 = To::radians(Loose::toReal(point[LATITUDE]));
    const double phi2 = To::radians(Loose::toReal(location[LATITUDE]));
    const double halfDeltaPhi = (phi1 - phi2) / 2;
    const double halfDeltaLambda =
        To::radians(Loose::toReal(point[LONGITUDE]) - Loose::toReal(location[LONGITUDE])) / 2;
    // Haversine formula. For points one degree of latitude apart on the same meridian, the
    // longitude term is 0 and a is the squared sine of half a degree; atan2 gives back that half
    // degree, doubling makes one degree, and the result is about 111195 metres.
    const double a = std::sin(halfDeltaPhi) * std::sin(halfDeltaPhi) +
                     std::cos(phi1) * std::cos(phi2) * std::sin(halfDeltaLambda) * std::sin(halfDeltaLambda);
    return EARTH_RADIUS * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

bool PlaceQueries::isKnownLocation(const QJsonObject& location)
{
    return hasCoordinates(location) && Loose::toReal(location[LATITUDE]) != 90 &&
           Loose::toReal(location[LONGITUDE]) != 180;
}

QJsonArray PlaceQueries::withDistances(const QJsonArray& points, const QJsonObject& location)
{
    QJsonArray measured;
    for (const QJsonValue point : points) {
        // Writing to the copy detaches it from the shared JSON, which leaves the passed array as
        // it was. A "distance" already in the record is replaced.
        QJsonObject copy = point.toObject();
        copy[QStringLiteral("distance")] = distanceToPoint(copy, location);
        measured.append(copy);
    }
    return measured;
}

bool PlaceQueries::isEnabledSelfDeliveryInCity(const QString& cityId)
{
    for (const QJsonValue point : points()) {
        if (isId(point[CITY_ID], cityId))
            return true;
    }
    return false;
}

std::optional<QJsonObject> PlaceQueries::getDelivery(int kind)
{
    for (const QJsonValue delivery : PlaceMenuData::deliveries()) {
        // The kind is turned into text for isId, so kind 2 finds a delivery whose id is 2 or "2".
        if (isId(delivery[ID], QString::number(kind)))
            return delivery.toObject();
    }
    return std::nullopt;
}

QList<NewsObject> PlaceQueries::getNewsFor(const QString& filter)
{
    // A null and an empty filter behave alike. Any text other than "root" ends at the next check
    // with an empty list.
    const bool homeOnly = filter == u"root";
    if (!homeOnly && !filter.isEmpty())
        return {};
    QList<NewsObject> news;
    for (const QJsonValue item : PlaceMenuData::news()) {
        if (!homeOnly || item[QStringLiteral("showOnMainPage")].toString() == u"Y")
            news.append(NewsObject(item));
    }
    return news;
}

QString PlaceQueries::getOrderStatus2delivery(double status, double delivery)
{
    const QString name = QStringLiteral("name");
    // A per-kind name wins whenever it is a text, even an empty one. Only then is the general
    // table asked, and a miss in both gives an empty text that is not null.
    const QJsonValue perKind = perKindStatus(status, delivery, name);
    if (perKind.isString())
        return perKind.toString();
    const QJsonValue general = generalStatus(status, name);
    return general.isString() ? general.toString() : QStringLiteral("");
}

quint32 PlaceQueries::getOrderStatus2deliveryColor(double status, double delivery)
{
    const QString color = QStringLiteral("color");
    // 0 doubles as no colour here, so a per-kind "0x000000" also falls through to the general
    // table.
    const quint32 perKind = colorOf(perKindStatus(status, delivery, color));
    return perKind != 0 ? perKind : colorOf(generalStatus(status, color));
}

QString PlaceQueries::currencyCode()
{
    // The 0 in the path picks the first entry of "currency"; later entries are not consulted.
    return Loose::textOrEmpty(read(QStringLiteral("currency.0.code")));
}

QString PlaceQueries::currencyName()
{
    return Loose::textOrEmpty(read(QStringLiteral("currency.0.name")));
}

QString PlaceQueries::phone()
{
    return textAt(QStringLiteral("about.phone"));
}

QString PlaceQueries::email()
{
    return textAt(QStringLiteral("about.email"));
}

QString PlaceQueries::site()
{
    return textAt(QStringLiteral("about.site"));
}

QString PlaceQueries::vk()
{
    return textAt(QStringLiteral("about.vk"));
}

QString PlaceQueries::ok()
{
    return textAt(QStringLiteral("about.ok"));
}

QString PlaceQueries::fb()
{
    return textAt(QStringLiteral("about.fb"));
}

QString PlaceQueries::instagram()
{
    return textAt(QStringLiteral("about.instagram"));
}

QJsonArray PlaceQueries::mainContent()
{
    // toArray turns a missing value or one of another type into an empty array, so callers can
    // loop without checking. The toObject calls below do the same for objects.
    return read(QStringLiteral("mainContent")).toArray();
}

QJsonArray PlaceQueries::drawerInfo()
{
    return read(QStringLiteral("content.navigationDrawer.childrens")).toArray();
}

QJsonArray PlaceQueries::socialNetworks()
{
    return read(QStringLiteral("socialNetworks")).toArray();
}

QJsonObject PlaceQueries::loyaltyInfo()
{
    return read(QStringLiteral("loyaltyContent.info")).toObject();
}

QJsonObject PlaceQueries::loyaltyPresent()
{
    return read(QStringLiteral("loyaltyContent.present")).toObject();
}

} // namespace app
