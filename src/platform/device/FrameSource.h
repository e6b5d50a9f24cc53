#pragma once

#include <QImage>
#include <QObject>

namespace platform {

// Pictures for the code scanner, one frame at a time: a camera, or picture files.
class FrameSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;

signals:
    void frameReady(const QImage& frame);
};

} // namespace platform
