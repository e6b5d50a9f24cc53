#pragma once

#include <QString>

namespace common {

class SHA
{
public:
    // SHA-256 of the text's UTF-8 bytes as 64 lower-case hexadecimal characters.
    static QString getSHA256(const QString& text);
};

} // namespace common
