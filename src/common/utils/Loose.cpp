/*
 * Turns JSON values of uncertain type into booleans, numbers and texts, falling back to a default
 * instead of reporting an error. isTruthy and toText carry the rules the others build on: textOr
 * and objectsWithId use both, sameId compares toText results, and at applies isTruthy to what it
 * finds. A null QString marks an absent value, and fromText turns it back into JSON null.
 */
#include "common/utils/Loose.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringTokenizer>

#include <cmath>

namespace common {

namespace {

const QJsonValue UNDEFINED(QJsonValue::Undefined);

// A list index as a key: only the canonical decimal form ("0", "12", not "01" or "+1").
qsizetype indexOf(QStringView key, qsizetype size)
{
    if (key.isEmpty() || (key.size() > 1 && key.front() == u'0'))
        return -1;
    qsizetype index = 0;
    for (const QChar digit : key) {
        if (digit < u'0' || digit > u'9')
            return -1;
        index = index * 10 + (digit.unicode() - u'0');
        // Tested after each digit, so a long run of digits stops before index can overflow; with
        // size 3, "12" fails at its second digit.
        if (index >= size)
            return -1;
    }
    return index;
}

} // namespace

bool Loose::isTruthy(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
    case QJsonValue::Object:
        return true;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return false;
}

double Loose::toReal(const QJsonValue& value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isBool()) {
        number = value.toBool() ? 1 : 0;
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().toDouble(&ok);
        if (!ok)
            number = 0;
    }
    // The text "nan" parses as a number, so this test matters for texts as well as for doubles.
    return std::isnan(number) ? 0 : number;
}

qint32 Loose::toInt(const QJsonValue& value)
{
    return toInt(toReal(value));
}

qint32 Loose::toInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    constexpr double RANGE = 4294967296.0;
    // fmod keeps the sign of its dividend, so the next two steps shift the result into the signed
    // range: 4294967295 becomes -1 and 2147483648 becomes -2147483648. Casting a double outside
    // the range of qint32 would be undefined.
    double wrapped = std::fmod(std::trunc(value), RANGE);
    if (wrapped < 0)
        wrapped += RANGE;
    if (wrapped >= RANGE / 2)
        wrapped -= RANGE;
    return static_cast<qint32>(wrapped);
}

QString Loose::toText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return toText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
    case QJsonValue::Object:
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

QString Loose::toText(double value)
{
    if (std::isnan(value))
        return {}; // an absent real
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    // The 'f' form has no exponent, so 0.00001 stays "0.00001"; To::withDecimals relies on this
    // when it cuts the text at the point.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString Loose::textOr(const QJsonValue& value, const QString& fallback)
{
    return isTruthy(value) ? toText(value) : fallback;
}

QString Loose::textOrEmpty(const QJsonValue& value)
{
    return textOr(value, QStringLiteral(""));
}

QJsonValue Loose::fromText(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

bool Loose::sameId(const QJsonValue& a, const QJsonValue& b)
{
    const QString textA = toText(a);
    // QString compares two null texts as equal, so without the null test two absent ids would
    // match.
    return !textA.isNull() && textA == toText(b);
}

QJsonArray Loose::objectsWithId(const QJsonArray& list, const QString& idKey)
{
    QJsonArray records;
    for (const QJsonValue item : list) {
        // toObject gives an empty object for any other type, so such items have an undefined id
        // and drop out below.
        const QJsonValue id = item.toObject().value(idKey);
        // An object or list as id is truthy but has no text, hence both tests.
        if (isTruthy(id) && !toText(id).isNull())
            records.append(item);
    }
    return records;
}

QJsonValue Loose::at(const QJsonObject& root, QStringView dottedPath)
{
    QJsonValue current(root);
    // The container decides how a key is read: in "currency.0.code" the object yields a list,
    // indexOf turns "0" into its first position, and that item yields code. In an object, "0"
    // would be a member name.
    for (const QStringView key : qTokenize(dottedPath, u'.')) {
        if (current.isObject()) {
            const QJsonObject object = current.toObject();
            const auto found = object.constFind(key);
            if (found == object.constEnd())
                return UNDEFINED;
            current = *found;
        } else if (current.isArray()) {
            const QJsonArray list = current.toArray();
            const qsizetype index = indexOf(key, list.size());
            if (index < 0)
                return UNDEFINED;
            current = list.at(index);
        } else {
            return UNDEFINED;
        }
    }
    return isTruthy(current) ? current : UNDEFINED;
}

} // namespace common
