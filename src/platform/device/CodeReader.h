#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Finds a QR code or a common bar code in a picture.
class CodeReader
{
public:
    CodeReader() = delete;

    // The code's text; null when the picture holds none that can be read.
    static QString read(const QImage& picture);
};

} // namespace platform
