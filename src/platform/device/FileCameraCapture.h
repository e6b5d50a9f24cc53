#pragma once

#include "platform/device/CameraCapture.h"

#include <QPointer>

class QFileDialog;

namespace platform {

// Stands in for a camera on a desktop without one: the guest picks a picture file in a file
// dialog, or, in a headless run, the capture takes the picture file it was given. The file
// is decoded with PictureFile's allocation limit; one that cannot be decoded fails.
class FileCameraCapture : public CameraCapture
{
    Q_OBJECT

public:
    // Without a picture the guest chooses one in a dialog.
    explicit FileCameraCapture(const QString& picture = {}, QObject* parent = nullptr);
    ~FileCameraCapture() override;

    bool isAvailable() const override { return true; }
    void capture() override;
    void cancel() override;

private:
    void deliver(const QString& path);

    QString mPicture;
    QPointer<QFileDialog> mDialog;
    bool mCapturing = false;
};

} // namespace platform
