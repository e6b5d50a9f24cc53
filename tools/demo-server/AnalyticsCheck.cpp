/*
 * Tells a usage-analytics batch from other requests by its service and method, then lists what is
 * wrong with its form. problems() goes through all its checks rather than stopping at the first
 * failure, and hands the events one by one to checkItem, which adds to the same list.
 */
#include "AnalyticsCheck.h"

#include "FieldChecks.h"

#include <QJsonArray>

namespace demo {

namespace {

void checkItem(const QJsonValue& item, QStringList& problems)
{
    // The key is timeZoneOffset here but timezoneOffset in the batch data; JSON keys are
    // case-sensitive.
    const QJsonObject params = item["params"].toObject();
    if (!item.isObject() || !item["type"].isString() || !item["params"].isObject())
        problems << "an item is not {type, params}";
    else if (!params.value("time").isDouble() || !FieldChecks::isMinutes(params.value("timeZoneOffset")))
        problems << "an item's params lack time or timeZoneOffset";
}

} // namespace

bool AnalyticsCheck::isBatch(const QJsonObject& body)
{
    return body.value("service") == "AnaliticsService" && body.value("method") == "AddData";
}

QStringList AnalyticsCheck::problems(const QJsonObject& body)
{
    QStringList problems;
    if (!FieldChecks::hasExactly(body, {"service", "method", "data"}))
        problems << "batch keys are not exactly service, method, data";
    // toObject() and toArray() give an empty value for a missing or wrong type, so the checks
    // below report it instead of failing.
    const QJsonObject data = body.value("data").toObject();
    if (!FieldChecks::hasExactly(data, {"clientInfo", "items", "lang", "time", "timezoneOffset"}))
        problems << "batch data keys are not exactly clientInfo, items, lang, time, timezoneOffset";
    if (!data.value("clientInfo").isObject())
        problems << "clientInfo is not an object";
    if (!FieldChecks::isLocaleCode(data.value("lang")))
        problems << "lang is not a locale code";
    if (!FieldChecks::isClockTime(data.value("time")))
        problems << "time is not milliseconds, a dot and four digits";
    if (!FieldChecks::isMinutes(data.value("timezoneOffset")))
        problems << "timezoneOffset is not a number of minutes";
    const QJsonArray items = data.value("items").toArray();
    if (items.isEmpty())
        problems << "items is not a list of events";
    for (const QJsonValue& item : items)
        checkItem(item, problems);
    // Three events without a time leave one line, not three.
    problems.removeDuplicates();
    return problems;
}

} // namespace demo
