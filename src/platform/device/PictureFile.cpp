#include "platform/device/PictureFile.h"

#include <QImageReader>

namespace platform {

QImage PictureFile::read(const QString& path, int allocationLimitMb)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader's own limit is one for the whole process; this bound is the caller's.
    const QSize size = reader.size();
    const qint64 limitBytes = qint64(allocationLimitMb) * 1024 * 1024;
    if (!size.isValid() || qint64(size.width()) * size.height() * 4 > limitBytes)
        return {};
    return reader.read();
}

} // namespace platform
