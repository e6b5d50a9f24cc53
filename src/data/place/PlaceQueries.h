#pragma once

#include "common/models/ImageModel.h"
#include "models/CategoryObject.h"
#include "models/IdObject.h"
#include "models/InCityObject.h"
#include "models/NewsObject.h"
#include "models/ProductObject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace app {

// The children of a menu node: its sub-sections, or else its products.
struct MenuElements
{
    QList<CategoryObject> categories;
    QList<ProductObject> products;

    bool isEmpty() const { return categories.isEmpty() && products.isEmpty(); }
};

// Questions about the chosen account's menu data. None fails: a miss gives the result
// each query names. Ids compare loosely (the number 7 equals the text "7") and lists
// keep the order of the data.
class PlaceQueries
{
public:
    // Item kinds of getItem.
    static constexpr int CATEGORY_TYPE = CategoryObject::ELEMENT_TYPE;
    static constexpr int PRODUCT_TYPE = ProductObject::ELEMENT_TYPE;
    static constexpr int NEWS_TYPE = 4;
    static constexpr int MODIFIERS_TYPE = 8;
    static constexpr int PROPERTY_TYPE = 16;

    // The stored entry of that kind (a news item by its position); undefined on a miss.
    static QJsonValue getItem(const QString& id, int kind);
    // "root" names the top of the menu.
    static MenuElements getElementsFor(const QString& nodeId);
    // An unfilled product (empty id, zero prices) when the menu lacks the id.
    static ProductObject getProductById(const QString& id);
    static QList<ProductObject> presents();
    static bool isEnabledFirstPresent(double points);
    // The internal id of an external one while a catalogue system feeds the menu
    // (null when unmapped), else the id itself.
    static QString getInternaProductId(const QString& id);
    static QString syncSystem();
    static common::ImageModel getImageData(const QString& imageId);
    static common::ImageModel logo();

    static QList<IdObject> cities();
    static std::optional<IdObject> getCityById(const QString& cityId);
    // By the name translated at load time; an empty city when unknown.
    static IdObject getCityByName(const QString& name);
    static QList<InCityObject> getStreetsForCity(const QString& cityId);
    static InCityObject getStreetById(const QString& streetId, const QString& cityId);
    // By the name translated when the city's streets are first looked up after a load.
    // Nothing when the city has no street map; a street with only the name when the
    // map lacks it (a typed street).
    static std::optional<InCityObject> getStreetByName(const QString& name, const QString& cityId);
    static bool isEnabledStreetsForCity(const QString& cityId);

    static QJsonArray points();
    // An empty object when no point has the id.
    static QJsonObject getPointById(const QString& pointId);
    // Kind 1 keeps the delivery points, kind 2 the pick-up points, any other kind all.
    static QJsonArray getPointsForCity(const QString& cityId, int kind = 0);
    static QJsonArray getPointsForPlace(int kind = 0);
    static bool isEnabledSelfDeliveryInCity(const QString& cityId);
    // The guest's distance from the point in metres, on a sphere of EARTH_RADIUS; -1 when the
    // location (User's: {latitude 90, longitude 180} stands for none) or the point's latitude
    // or longitude is not known.
    static double distanceToPoint(const QJsonObject& point, const QJsonObject& location);
    // The location has a latitude and a longitude, and is not the stand-in for none.
    static bool isKnownLocation(const QJsonObject& location);
    // Copies of the point records, each with its "distance" from the location written in; the
    // menu data keeps its own records unchanged.
    static QJsonArray withDistances(const QJsonArray& points, const QJsonObject& location);
    static constexpr double EARTH_RADIUS = 6371000;
    static std::optional<QJsonObject> getDelivery(int kind);

    // "root" keeps the news for the home page, the empty filter keeps all, any other none.
    static QList<NewsObject> getNewsFor(const QString& filter = QString());
    // The translation key of a status, per delivery kind where the data has one.
    static QString getOrderStatus2delivery(double status, double delivery);
    static quint32 getOrderStatus2deliveryColor(double status, double delivery);

    static QString currencyCode();
    static QString currencyName();
    static QString phone();
    static QString email();
    static QString site();
    static QString vk();
    static QString ok();
    static QString fb();
    static QString instagram();
    static QJsonArray mainContent();
    static QJsonArray drawerInfo();
    static QJsonArray socialNetworks();
    static QJsonObject loyaltyInfo();
    static QJsonObject loyaltyPresent();
};

} // namespace app
