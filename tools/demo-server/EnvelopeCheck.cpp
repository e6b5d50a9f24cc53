/*
 * Collects the form errors of a call's body as texts, going on after an error so that one answer
 * can name several. Analytics batches have a form of their own and are passed to their own check.
 * For other calls the outer keys are checked first, then the fields inside data, with different
 * rules for signed and unsigned calls.
 */
#include "EnvelopeCheck.h"

#include "AnalyticsCheck.h"
#include "FieldChecks.h"

#include <QDateTime>
#include <QJsonDocument>

namespace demo {

namespace {

using FieldChecks::matches;

void checkBody(const QJsonObject& body, QStringList& problems)
{
    // Anchored patterns must match the whole text, so a name with a space or a dash fails instead
    // of matching in part.
    static const QRegularExpression name(QRegularExpression::anchoredPattern("\\w+"));
    static const QRegularExpression uid(
        QRegularExpression::anchoredPattern("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    if (!FieldChecks::hasExactly(body, {"service", "method", "uid", "data", "isSigned"}))
        problems << "body keys are not exactly service, method, uid, data, isSigned";
    if (!matches(body.value("service"), name) || !matches(body.value("method"), name))
        problems << "service or method missing";
    if (!matches(body.value("uid"), uid))
        problems << "uid is not 8-4-4-4-12 upper-case hexadecimal";
    if (!body.value("isSigned").isBool())
        problems << "isSigned is not a boolean";
    if (!body.value("data").isObject())
        problems << "data is not an object";
}

void checkClock(const QJsonObject& data, QStringList& problems)
{
    const QJsonValue time = data.value("time");
    if (!FieldChecks::isClockTime(time)) {
        problems << "time is not milliseconds, a dot and four digits";
        // The timestamp is compared with a text derived from time, so an unreadable time ends the
        // clock checks here.
        return;
    }
    // The digits after the dot are dropped: "1700000000000.1234" gives 1700000000000, which is
    // "2023-11-14 22:13:20" in UTC. The timezone offset plays no part in this text.
    const qint64 milliseconds = time.toString().section('.', 0, 0).toLongLong();
    const QString expected =
        QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
    if (data.value("timestamp").toString() != expected)
        problems << "timestamp is not the UTC text of time";
    if (!FieldChecks::isMinutes(data.value("timezoneOffset")))
        problems << "timezoneOffset is not a number of minutes";
}

void checkData(const QJsonObject& data, bool isSigned, QStringList& problems)
{
    if (!FieldChecks::isLocaleCode(data.value("lang")))
        problems << "lang is not a locale code";
    checkClock(data, problems);
    const QJsonValue clientInfo = data.value("clientInfo");
    // clientInfo must be a string that itself holds JSON; an object nested directly in data is
    // refused.
    if (!clientInfo.isString() || !QJsonDocument::fromJson(clientInfo.toString().toUtf8()).isObject())
        problems << "clientInfo is not a JSON text of an object";
    if (isSigned) {
        const QJsonValue token = data.value("token");
        // Null and the empty text both pass, because Credentials::verify tells the stages before a
        // token by them. A missing token fails.
        if (!token.isNull() && !token.isString())
            problems << "token is neither null nor a text";
        static const QRegularExpression signature(QRegularExpression::anchoredPattern("[0-9a-f]{64}"));
        if (!matches(data.value("signature"), signature))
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
    // Without this test, data of the wrong type would be read as an empty object and add an error
    // for nearly each field.
    if (body.value("data").isObject())
        checkData(body.value("data").toObject(), body.value("isSigned").toBool(), problems);
    return problems;
}

} // namespace demo
