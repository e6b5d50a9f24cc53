#include "AnalyticsCheck.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace demo {

namespace {

bool hasExactly(const QJsonObject& object, const QSet<QString>& expected)
{
    const QStringList names = object.keys();
    return QSet<QString>(names.cbegin(), names.cend()) == expected;
}

bool isMinutes(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == value.toInt() && qAbs(value.toInt()) <= 24 * 60;
}

void checkItem(const QJsonValue& item, QStringList& problems)
{
    const QJsonObject params = item["params"].toObject();
    if (!item.isObject() || !item["type"].isString() || !item["params"].isObject())
        problems << "an item is not {type, params}";
    else if (!params.value("time").isDouble() || !isMinutes(params.value("timeZoneOffset")))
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
    if (!hasExactly(body, {"service", "method", "data"}))
        problems << "batch keys are not exactly service, method, data";
    const QJsonObject data = body.value("data").toObject();
    if (!hasExactly(data, {"clientInfo", "items", "lang", "time", "timezoneOffset"}))
        problems << "batch data keys are not exactly clientInfo, items, lang, time, timezoneOffset";
    if (!data.value("clientInfo").isObject())
        problems << "clientInfo is not an object";
    if (!QRegularExpression("^[a-z]{2}_[A-Z]{2}$").match(data.value("lang").toString()).hasMatch())
        problems << "lang is not a locale code";
    if (!QRegularExpression("^\\d+\\.\\d{4}$").match(data.value("time").toString()).hasMatch())
        problems << "time is not milliseconds, a dot and four digits";
    if (!isMinutes(data.value("timezoneOffset")))
        problems << "timezoneOffset is not a number of minutes";
    const QJsonArray items = data.value("items").toArray();
    if (items.isEmpty())
        problems << "items is not a list of events";
    for (const QJsonValue& item : items)
        checkItem(item, problems);
    problems.removeDuplicates();
    return problems;
}

} // namespace demo
