/*
 * Builds a synthetic menu as one JSON object, part after part, and serialises it to bytes. Records
 * carry translation keys instead of texts, and textKey makes the keys for the tables as well as
 * for the generated records, so the two sides match. Values come from loop indices, fixed literals
 * and the given sizes alone, so equal sizes give the same menu. The sizes also serve as divisors,
 * so products, sections and textsPerLocale must be above zero.
 */
#include "support/MenuGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace bench {

namespace {

// Callers take the index modulo 5, the length of this list, so a change here needs the same change
// in translations().
const char* const LOCALES[] = {"ru_RU", "en_US", "et_EE", "de_DE", "fi_FI"};

// The remainder keeps an index of zero or more inside the table: with 6000 texts, index 6001 gives
// name_1. Records beyond the pool therefore share texts.
QString textKey(int index, const MenuSize& size)
{
    return QStringLiteral("name_%1").arg(index % size.textsPerLocale);
}

// The text index stays below textsPerLocale, so textKey leaves it unchanged and each key is
// written once per table. A sixth locale would wrap to ru_RU and replace the first table, so there
// are at most five.
QJsonObject translations(const MenuSize& size)
{
    QJsonObject tables;
    for (int locale = 0; locale < size.locales; ++locale) {
        QJsonObject table;
        for (int text = 0; text < size.textsPerLocale; ++text)
            table.insert(textKey(text, size),
                         QStringLiteral("%1 text number %2").arg(LOCALES[locale % 5]).arg(text));
        tables.insert(LOCALES[locale % 5], table);
    }
    return tables;
}

// Odd indices are "Y" and even ones "N"; the three named settings come on top of these sixty.
QJsonObject settings()
{
    QJsonObject settings;
    for (int index = 0; index < 60; ++index)
        settings.insert(QStringLiteral("MODE_OVENLARK_CLUB_SETTING_%1").arg(index), index % 2 ? "Y" : "N");
    settings.insert("MODE_OVENLARK_CLUB_AUTH_ENABLED", "Y");
    settings.insert("MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", "2");
    settings.insert("MODE_PERSONAL_SECTION_TYPE", "image_text2");
    return settings;
}

// Day 0 is the day off but still carries hours. Day 5 closes at 02:00, so its end is an earlier
// clock time than its start and lies past midnight.
QJsonArray week()
{
    QJsonArray days;
    for (int day = 0; day < 7; ++day)
        days.append(
            QJsonObject{{"isWorking", day != 0}, {"from", "10:00"}, {"to", day == 5 ? "02:00" : "22:00"}});
    return days;
}

// The description takes the key after the name's, so the two texts differ in a pool of more than
// one. Each seventh product has an old price 50 above its price, the others 0: product 7 costs 107
// and used to cost 157.
QJsonObject product(int index, const MenuSize& size)
{
    const QString id = QString::number(index);
    return {{"id", id},
            {"externalId", "ext-" + id},
            {"name", textKey(index, size)},
            {"description", textKey(index + 1, size)},
            {"price", 100 + index % 900},
            {"oldPrice", index % 7 ? 0 : 150 + index % 900},
            {"preview", "img_" + id},
            {"standard", "img_big_" + id},
            {"weight", 250 + index % 300},
            {"fatAmount", 12.5},
            {"carbohydrateAmount", 40.1},
            {"fiberAmount", 3.2},
            {"energyAmount", 320},
            {"section_id", QString::number(index % size.sections)},
            {"cookingTime", index % 3 ? 0 : 15},
            {"recomItem", QString::number((index + 1) % size.products)}};
}

} // namespace

QByteArray generateMenu(const MenuSize& size)
{
    QJsonObject menu{{"version", 3}, {"translates", translations(size)}, {"settings", settings()}};
    menu.insert("currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "name_1"}}});

    QJsonArray cities;
    QJsonArray streets;
    for (int city = 0; city < size.cities; ++city) {
        cities.append(QJsonObject{{"id", city},
                                  {"name", textKey(city, size)},
                                  {"deliveries", QJsonArray{QJsonObject{{"id", 1}, {"name", "name_2"}},
                                                            QJsonObject{{"id", 2}, {"name", "name_3"}}}}});
        for (int street = 0; street < size.streetsPerCity; ++street) {
            // Numbers streets across all cities without gaps or repeats: with 5000 per city,
            // street 3 of city 2 gets 10003.
            const int id = city * size.streetsPerCity + street;
            streets.append(QJsonObject{{"id", id}, {"name", textKey(id, size)}, {"cityId", city}});
        }
    }
    menu.insert("cities", cities);
    menu.insert("streets", streets);

    QJsonArray points;
    // Two points per city: with 50 cities, points 7 and 57 both belong to city 7. Delivery follows
    // the point's own number, so with an even number of cities both points of a city agree on it.
    for (int point = 0; point < 2 * size.cities; ++point)
        points.append(QJsonObject{{"id", QString::number(point)},
                                  {"cityId", point % size.cities},
                                  {"name", textKey(point, size)},
                                  {"isDeliveryPoint", point % 2 == 0},
                                  {"isSelfPoint", true},
                                  {"latitude", 55.75},
                                  {"longitude", 37.62},
                                  {"worktime", week()}});
    menu.insert("points", points);

    QJsonObject sections;
    QJsonArray topSections;
    for (int section = 0; section < size.sections; ++section) {
        const QString id = QString::number(section);
        QJsonArray elements;
        // Stepping by the number of sections mirrors the section_id in product(): section 3 of 500
        // lists 3, 503, 1003 and so on. Each product is thus listed by just the section it names.
        for (int index = section; index < size.products; index += size.sections)
            elements.append(QString::number(index));
        sections.insert(
            id, QJsonObject{{"id", id}, {"name", textKey(section, size)}, {"elementsAsArray", elements}});
        // The root links the first 50 sections at most; the others are still written to "sections"
        // but not listed at the top.
        if (section < 50)
            topSections.append(id);
    }
    QJsonObject elements;
    QJsonObject modifiers;
    QJsonObject images;
    QJsonObject imagesData;
    for (int index = 0; index < size.products; ++index) {
        const QString id = QString::number(index);
        elements.insert(id, product(index, size));
        // The key has the form of the product's "preview" value, which is how a product finds its
        // picture; no entry is made for the "standard" names.
        images.insert("img_" + id, "https://cdn.ovenlark.example/menu/" + id + ".jpg");
        imagesData.insert("img_" + id, QJsonObject{{"id", "img_" + id}, {"width", 640}, {"height", 480}});
        if (index % 4 == 0)
            modifiers.insert(
                id, QJsonObject{{"1", QJsonObject{{"id", "1"}, {"modifierType", "group"}, {"maxAmount", 3}}},
                                {"2", QJsonObject{{"id", "2"}, {"sort", 2}, {"maxAmount", 1}}}});
    }
    QJsonArray presentIds;
    // The stride spreads the presents over the products, and the remainder keeps them on existing
    // ids: index 19 gives 703 of 10000, and index 3 gives 11 of 100. Fewer than 20 products make
    // ids repeat.
    for (int index = 0; index < 20; ++index)
        presentIds.append(QString::number(index * 37 % size.products));
    menu.insert("menu", QJsonObject{{"root", QJsonObject{{"id", "root"}, {"sectionsAsArray", topSections}}},
                                    {"sections", sections},
                                    {"elements", elements},
                                    {"presents", QJsonObject{{"elementsAsArray", presentIds}}}});
    menu.insert("modifier", modifiers);
    menu.insert("images", images);
    menu.insert("imagesData", imagesData);

    QJsonArray news;
    // Odd entries ended in 2020 and even ones end in 2999, so a filter by date has both cases to
    // handle.
    for (int index = 0; index < 100; ++index)
        news.append(QJsonObject{{"id", QString::number(index)},
                                {"name", textKey(index, size)},
                                {"dateEnd", index % 2 ? "2020-01-01 00:00:00" : "2999-01-01 00:00:00"}});
    menu.insert("news", news);
    QJsonArray franchises;
    for (int index = 0; index < 10; ++index)
        franchises.append(QJsonObject{{"name", textKey(index, size)}, {"src", "https://ovenlark.example/f"}});
    menu.insert("franchises", QJsonObject{{"items", franchises}});
    menu.insert("loyalty_steps", QJsonArray{QJsonObject{{"id", 1}, {"step", 1000}, {"prompt", 700}},
                                            QJsonObject{{"id", 2}, {"step", 2000}, {"prompt", 1500}}});
    return QJsonDocument(menu).toJson(QJsonDocument::Compact);
}

} // namespace bench
