#include "platform/device/FileCameraCapture.h"

#include "platform/device/PictureFile.h"

#include <QFileDialog>
#include <QImageReader>
#include <QTimer>

namespace platform {

namespace {

QString pictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Pictures (%1)").arg(patterns.join(u' '));
}

} // namespace

FileCameraCapture::FileCameraCapture(const QString& picture, QObject* parent)
    : CameraCapture(parent), mPicture(picture)
{
}

FileCameraCapture::~FileCameraCapture()
{
    delete mDialog;
}

void FileCameraCapture::capture()
{
    if (mCapturing)
        return;
    mCapturing = true;
    if (!mPicture.isEmpty()) {
        // Later on the loop, as a camera's picture comes.
        QTimer::singleShot(0, this, [this] { deliver(mPicture); });
        return;
    }
    mDialog = new QFileDialog(nullptr, QStringLiteral("Take a picture"), QString(), pictureFilter());
    mDialog->setFileMode(QFileDialog::ExistingFile);
    mDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(mDialog, &QFileDialog::fileSelected, this, &FileCameraCapture::deliver);
    connect(mDialog, &QFileDialog::rejected, this, &FileCameraCapture::cancel);
    mDialog->open();
}

void FileCameraCapture::cancel()
{
    if (!mCapturing)
        return;
    mCapturing = false;
    if (mDialog) {
        mDialog->disconnect(this);
        // It may be the sender of the rejection that led here.
        mDialog->deleteLater();
    }
    emit cancelled();
}

void FileCameraCapture::deliver(const QString& path)
{
    if (!mCapturing)
        return;
    mCapturing = false;
    const QImage picture = PictureFile::read(path);
    if (picture.isNull())
        emit failed(QStringLiteral("cannot read the picture %1").arg(path));
    else
        emit captured(picture);
}

} // namespace platform
