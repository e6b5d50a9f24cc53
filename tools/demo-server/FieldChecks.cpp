/*
 * Tests JSON values and key sets against fixed formats; a value of the wrong JSON type fails
 * instead of being converted.
 */
#include "FieldChecks.h"

namespace demo::FieldChecks {

bool matches(const QJsonValue& value, const QRegularExpression& pattern)
{
    // hasMatch also accepts a hit inside a longer text, so the callers here pass anchored
    // patterns.
    return value.isString() && pattern.match(value.toString()).hasMatch();
}

bool hasExactly(const QJsonObject& object, const QSet<QString>& keys)
{
    const QStringList names = object.keys();
    return QSet<QString>(names.cbegin(), names.cend()) == keys;
}

bool isLocaleCode(const QJsonValue& value)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("[a-z]{2}_[A-Z]{2}"));
    return matches(value, pattern);
}

bool isClockTime(const QJsonValue& value)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("\\d+\\.\\d{4}"));
    return matches(value, pattern);
}

bool isMinutes(const QJsonValue& value)
{
    // toInt gives 0 for a fraction, so 1.5 fails the comparison; 1440 passes, 1441 does not.
    return value.isDouble() && value.toDouble() == value.toInt() && qAbs(value.toInt()) <= 24 * 60;
}

} // namespace demo::FieldChecks
