#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

namespace demo {

// The field formats the call checks share.
namespace FieldChecks {

// A text that matches the pattern whole.
bool matches(const QJsonValue& value, const QRegularExpression& pattern);
bool hasExactly(const QJsonObject& object, const QSet<QString>& keys);
// A locale code: "ru_RU".
bool isLocaleCode(const QJsonValue& value);
// Milliseconds since the epoch, a dot and four digits, as a text.
bool isClockTime(const QJsonValue& value);
// A whole number of minutes within a day either way.
bool isMinutes(const QJsonValue& value);

} // namespace FieldChecks

} // namespace demo
