#pragma once

#include <QString>

namespace common {

// Dotted version texts ("2.7.1") compared part by part as numbers.
class AppVersion
{
public:
    AppVersion() = delete;

    // -1 when version1 is older, 1 when it is newer, 0 when both are equal. A missing part
    // counts as 0 (2.7 equals 2.7.0) and so does a part that is not a number (1.x equals 1.0).
    static int compare(const QString& version1, const QString& version2);
};

} // namespace common
