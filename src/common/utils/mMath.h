#pragma once

#include <QtGlobal>

namespace common {

// Small arithmetic for the date functions, the work-time tables and the carousels.
class mMath
{
public:
    mMath() = delete;

    // The remainder as a 32-bit integer. For a value of 0 or more and a positive divisor
    // it is floor(value) mod divisor; a value below the divisor (so any negative value)
    // and a divisor of 0 give the value itself cut toward zero.
    static qint32 mod(double value, qint32 divisor);

    static double deg2rad(double degrees);
};

} // namespace common
