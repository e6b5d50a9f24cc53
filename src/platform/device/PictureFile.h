#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Reads a picture file with a bound on what its decoding may allocate, so that a file
// declaring a huge size is refused before its pixels are made. The picture is turned as
// its orientation tag says.
class PictureFile
{
public:
    static constexpr int ALLOCATION_LIMIT_MB = 256;

    PictureFile() = delete;

    // Null when the file cannot be read, is no picture or needs more than the limit.
    static QImage read(const QString& path, int allocationLimitMb = ALLOCATION_LIMIT_MB);
};

} // namespace platform
