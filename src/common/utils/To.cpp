/*
 * Formats numbers and tests input texts. price rounds through setPrecision, while fixed2 and
 * fixed4 go through withDecimals, which cuts the number's text and so never carries: 1.999 gives
 * "2.00" from price but "1.99" from fixed2.
 */
#include "common/utils/To.h"

#include "common/utils/Loose.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace common {

QString To::price(double value)
{
    if (std::isnan(value))
        return QStringLiteral("");
    // toInt wraps, so a whole value beyond 32 bits differs from its result and takes the
    // two-decimal path: 4294967297 wraps to 1 and is written "4294967297.00".
    const qint32 whole = Loose::toInt(value);
    if (value == whole)
        return QString::number(whole);
    return QString::number(setPrecision(value, 2), 'f', 2);
}

QString To::distance(double value)
{
    return price(value);
}

QString To::fixed2(double value)
{
    return withDecimals(value, std::trunc(value) == value ? 0 : 2);
}

QString To::fixed4(double value)
{
    return withDecimals(value, 4);
}

bool To::isEmail(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z0-9_]+@[A-Za-z0-9_]+\\.[A-Za-z0-9_]+"));
    return pattern.match(text).hasMatch();
}

bool To::isPhone(const QString&)
{
    return false;
}

bool To::isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

bool To::passwordIsValid(const QString& text)
{
    return text.size() >= 4;
}

bool To::pinIsValid(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("[0-9]{4,6}"));
    return pattern.match(text).hasMatch();
}

double To::radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double To::degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double To::setPrecision(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    double rounded = std::floor(scaled);
    // Comparing with the floor sends halves upward below zero too: -0.125 scales to -12.5, its
    // floor is -13, the difference is 0.5, and the result is -0.12.
    if (scaled - rounded >= 0.5)
        rounded += 1;
    return rounded / scale;
}

QString To::withDecimals(double value, int decimals)
{
    const QString text = Loose::toText(value);
    if (text.isNull())
        return QStringLiteral(""); // NaN
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    if (decimals == 0)
        return whole;
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // A whole value has an empty fraction that is filled up: 7 with four decimals gives "7.0000".
    return whole + u'.' + fraction.left(decimals).leftJustified(decimals, u'0');
}

} // namespace common
