#include "EnvelopeCheck.h"

#include "AnalyticsCheck.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

namespace demo {

namespace {

bool matches(const QJsonValue& value, const QString& pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return value.isString() && expression.match(value.toString()).hasMatch();
}

void checkBody(const QJsonObject& body, QStringList& problems)
{
    const QStringList names = body.keys();
    const QSet<QString> keys(names.cbegin(), names.cend());
    if (keys != QSet<QString>{"service", "method", "uid", "data", "isSigned"})
        problems << "body keys are not exactly service, method, uid, data, isSigned";
    if (!matches(body.value("service"), "\\w+") || !matches(body.value("method"), "\\w+"))
        problems << "service or method missing";
    if (!matches(body.value("uid"), "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"))
        problems << "uid is not 8-4-4-4-12 upper-case hexadecimal";
    if (!body.value("isSigned").isBool())
        problems << "isSigned is not a boolean";
    if (!body.value("data").isObject())
        problems << "data is not an object";
}

void checkClock(const QJsonObject& data, QStringList& problems)
{
    const QJsonValue time = data.value("time");
    if (!matches(time, "\\d+\\.\\d{4}")) {
        problems << "time is not milliseconds, a dot and four digits";
        return;
    }
    const qint64 milliseconds = time.toString().section('.', 0, 0).toLongLong();
    const QString expected =
        QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
    if (data.value("timestamp").toString() != expected)
        problems << "timestamp is not the UTC text of time";
    const QJsonValue offset = data.value("timezoneOffset");
    if (!offset.isDouble() || offset.toDouble() != offset.toInt() || qAbs(offset.toInt()) > 24 * 60)
        problems << "timezoneOffset is not a number of minutes";
}

void checkData(const QJsonObject& data, bool isSigned, QStringList& problems)
{
    if (!matches(data.value("lang"), "[a-z]{2}_[A-Z]{2}"))
        problems << "lang is not a locale code";
    checkClock(data, problems);
    const QJsonValue clientInfo = data.value("clientInfo");
    if (!clientInfo.isString() || !QJsonDocument::fromJson(clientInfo.toString().toUtf8()).isObject())
        problems << "clientInfo is not a JSON text of an object";
    if (isSigned) {
        const QJsonValue token = data.value("token");
        if (!token.isNull() && !token.isString())
            problems << "token is neither null nor a text";
        if (!matches(data.value("signature"), "[0-9a-f]{64}"))
            problems << "signature is not 64 lower-case hexadecimal characters";
    } else if (data.contains("token") || data.contains("signature")) {
        problems << "unsigned call carries a token or a signature";
    }
}

} // namespace

QStringList EnvelopeCheck::problems(const QJsonObject& body)
{
    if (AnalyticsCheck::isBatch(body))
        return AnalyticsCheck::problems(body);
    QStringList problems;
    checkBody(body, problems);
    if (body.value("data").isObject())
        checkData(body.value("data").toObject(), body.value("isSigned").toBool(), problems);
    return problems;
}

} // namespace demo
