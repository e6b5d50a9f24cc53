#pragma once

#include <QImage>
#include <QObject>

#include <memory>

namespace platform {

// The device's camera for one still picture at a time. capture() ends in exactly one of
// captured, cancelled or failed, always later on the event loop. The camera permission is
// the permission system's (PermissionChecker, Permission::Camera): ask it before capturing.
class CameraCapture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The device's camera when it has one (through the media module), else a file camera.
    static std::unique_ptr<CameraCapture> createDefault();

    virtual bool isAvailable() const = 0;
    // A capture already under way goes on; a second call starts none.
    virtual void capture() = 0;
    // Ends a capture under way with cancelled; nothing when none is.
    virtual void cancel() = 0;

signals:
    void captured(const QImage& picture);
    void cancelled();
    void failed(const QString& reason);
};

} // namespace platform
