#pragma once

#include <QImage>

#include <functional>

namespace platform {

// A camera of the device, made by the media module (see MediaModule), its frames as pictures.
class Camera
{
public:
    using FrameListener = std::function<void(const QImage& frame)>;

    virtual ~Camera() = default;

    virtual void setFrameListener(FrameListener listener) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

} // namespace platform
