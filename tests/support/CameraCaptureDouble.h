#pragma once

#include "platform/device/CameraCapture.h"

#include <QList>

namespace testkit {

// A camera whose captures end as the test scripts them: each capture() takes the next
// scripted outcome, or, with none scripted, stays open until the test settles it (a late
// delivery). install() makes it the device's camera; DeviceServices::reset() undoes that.
class CameraCaptureDouble : public platform::CameraCapture
{
    Q_OBJECT
public:
    struct Outcome
    {
        enum class Kind
        {
            Picture,
            Cancel,
            Error,
        } kind;
        QImage picture;

        static Outcome taken(const QImage& picture) { return {Kind::Picture, picture}; }
        static Outcome cancel() { return {Kind::Cancel, {}}; }
        static Outcome error() { return {Kind::Error, {}}; }
    };

    // Every camera made after it is installed shares one script; unavailable, it offers none.
    static void install(bool available = true);
    // The next captures end with these, in order, on the event loop.
    static void script(const QList<Outcome>& outcomes);
    // Settles the oldest open capture; false when none is open.
    static bool settle(const Outcome& outcome);
    static int captures();
    static int openCount();

    bool isAvailable() const override;
    void capture() override;
    void cancel() override;

private:
    void end(const Outcome& outcome);
};

} // namespace testkit
