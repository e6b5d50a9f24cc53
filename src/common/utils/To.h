#pragma once

#include <QString>

namespace common {

// Number texts (prices, distances), angle conversions and simple input checks.
class To
{
public:
    To() = delete;

    // A whole 32-bit value without decimals ("12", "-3"), anything else rounded to
    // exactly two ("12.50", "13.00"), halves toward positive infinity. NaN gives "".
    static QString price(double value);
    static QString distance(double value);

    // No decimals for a whole value, else exactly two, cut and not rounded ("1.99").
    static QString fixed2(double value);
    // Exactly four decimals, cut.
    static QString fixed4(double value);

    // Somewhere in the text: word characters, "@", word characters, ".", word characters.
    static bool isEmail(const QString& text);
    // There is no phone check: always false.
    static bool isPhone(const QString& text);
    // Empty or only blanks: what a required field must not hold.
    static bool isBlank(const QString& text);
    static bool passwordIsValid(const QString& text);
    // Somewhere in the text: four digits in a row.
    static bool pinIsValid(const QString& text);

    static double radians(double degrees);
    static double degrees(double radians);

private:
    // Rounds to a count of decimals, halves toward positive infinity.
    static double setPrecision(double value, int decimals);
    // The shortest round-trip text of the value with its decimals cut or filled to a count.
    static QString withDecimals(double value, int decimals);
};

} // namespace common
