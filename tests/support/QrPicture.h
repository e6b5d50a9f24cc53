#pragma once

#include <QImage>
#include <QString>

namespace testkit {

// QR codes made with ZXing's writer, for the code scanner's tests.
class QrPicture
{
public:
    QrPicture() = delete;

    // Black modules on white with a quiet zone, side pixels wide.
    static QImage make(const QString& text, int side = 240);
    // The code smaller and turned a little on a grey picture, as a camera would see it.
    static QImage photographed(const QString& text);
    // Saves the picture in the folder and gives its path.
    static QString save(const QImage& picture, const QString& folder, const QString& name);
};

} // namespace testkit
