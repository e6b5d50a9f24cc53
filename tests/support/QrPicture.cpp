/*
 * Turns text into a QR image, either straight from ZXing's bit matrix or painted small and tilted
 * onto a larger picture, and writes images to disk.
 */
#include "QrPicture.h"

#include <QDir>
#include <QPainter>

#include <ZXing/BitMatrix.h>
#define ZX_USE_UTF8
#include <ZXing/MultiFormatWriter.h>

namespace testkit {

QImage QrPicture::make(const QString& text, int side)
{
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(4)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .encode(text.toStdString(), side, side);
    // Sized from the matrix and not from side, because the writer returns a larger matrix when the
    // code does not fit.
    QImage picture(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            picture.setPixel(x, y, matrix.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return picture;
}

QImage QrPicture::photographed(const QString& text)
{
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(120, 110, 100));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moves the origin first, so the 12 degree turn is about the code's own centre, 10 pixels off
    // the photo's middle each way.
    painter.translate(330, 250);
    painter.rotate(12);
    painter.drawImage(QRect(-100, -100, 200, 200), make(text));
    return photo;
}

QString QrPicture::save(const QImage& picture, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    // The file format follows from the suffix of the name, and the folder has to exist already.
    picture.save(path);
    return path;
}

} // namespace testkit
