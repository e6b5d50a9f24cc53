#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace platform {

// A camera for one still picture at a time, made by the media module (see MediaModule): it
// starts on capture(), takes the picture as soon as it is ready, and stops again. Each capture
// ends in one call of a listener, later on the event loop, unless it is cancelled first.
class StillCamera
{
public:
    struct Listeners
    {
        std::function<void(const QImage& picture)> captured;
        std::function<void(const QString& reason)> failed;
    };

    virtual ~StillCamera() = default;

    virtual void setListeners(Listeners listeners) = 0;
    virtual void capture() = 0;
    // Stops the camera; the capture under way ends without a call.
    virtual void cancel() = 0;
};

} // namespace platform
