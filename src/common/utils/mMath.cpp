/*
 * Gives an integer remainder and an angle conversion, both without state.
 */
#include "common/utils/mMath.h"

#include "common/utils/Loose.h"

#include <cmath>
#include <numbers>

namespace common {

qint32 mMath::mod(double value, qint32 divisor)
{
    if (divisor == 0 || value < divisor)
        return Loose::toInt(value);
    const double quotient = std::trunc(value / divisor);
    if (quotient == value / divisor)
        return 0;
    // toInt cuts the rest: 7.9 by 3 has quotient 2 and rest 1.9, giving 1.
    return Loose::toInt(value - quotient * divisor);
}

double mMath::deg2rad(double degrees)
{
    return degrees / 180 * std::numbers::pi;
}

} // namespace common
