/*
 * Turns a typed address into places, first from a table of listed addresses, then by building them
 * from the text itself. A listed array is sent as it is with "ps300", even when empty, while an
 * empty result for other addresses becomes "ps301".
 */
#include "GeocodeAnswers.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

namespace demo {

namespace {

QJsonObject place(const QString& address, double lat, double lng)
{
    return {{"formatted_address", address}, {"location", QJsonObject{{"lat", lat}, {"lng", lng}}}};
}

const QJsonObject& listed()
{
    // Read once, on the first lookup, and kept. If the file can't be opened the table is empty and
    // every address counts as unlisted.
    static const QJsonObject table = [] {
        QFile file(QStringLiteral(":/demo/fixtures/geocode/addresses.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }();
    return table;
}

} // namespace

void GeocodeAnswers::install(HandlerBook& book)
{
    book.add("PolygonService", "Geocode",
             [](const ApiCall& call) { return answer(call.data.value("address").toString()); });
}

Answer GeocodeAnswers::answer(const QString& address)
{
    const QJsonValue entry = listed().value(address);
    if (entry.isArray())
        return Answer::reply("ps300", QJsonObject{{"items", entry}});
    // A listed "refused" finds nothing, as an unlisted address without a house does.
    const QJsonArray found = entry.isUndefined() ? results(address) : QJsonArray();
    if (found.isEmpty())
        return Answer::reply("ps301");
    return Answer::reply("ps300", QJsonObject{{"items", found}});
}

QJsonArray GeocodeAnswers::results(const QString& address)
{
    // "Lenina, 7" splits into "Lenina" and "7". Without ", " the cut is -1 and the house stays
    // empty, which ends in no results.
    const qsizetype cut = address.lastIndexOf(QStringLiteral(", "));
    const QString street = cut < 0 ? QString() : address.left(cut);
    const QString house = cut < 0 ? QString() : address.mid(cut + 2).trimmed();
    if (house.isEmpty())
        return {};
    static const QRegularExpression block(QStringLiteral("^(\\d+)\\s*(к|/)\\s*\\d+$"));
    if (const QRegularExpressionMatch match = block.match(house); match.hasMatch()) {
        // Keeps the house number and the separator but drops the typed block: "Lenina, 7/2" gives
        // "Lenina, 7/1", "7/2" and "7/3", and so does "Lenina, 7/9".
        const QString building = street + ", " + match.captured(1) + match.captured(2);
        return {place(building + "1", 55.7612, 37.6094), place(building + "2", 55.7612, 37.6094),
                place(building + "3", 55.7612, 37.6094)};
    }
    // North-west along the street, a few hundred metres apart.
    return {place(street + ", " + house, 55.7585, 37.6125),
            place(street + ", " + house + ", стр. 2", 55.7620, 37.6080),
            place(street + ", " + house + ", стр. 3", 55.7655, 37.6035)};
}

} // namespace demo
