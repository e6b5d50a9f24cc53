#pragma once

namespace platform {

// Short tones on the device's default audio output, made by the media module (see MediaModule).
// Silent where the device has no audio output.
class TonePlayer
{
public:
    virtual ~TonePlayer() = default;

    // A sine with short fades at both ends, so that it does not click; one still playing stops.
    virtual void play(int frequencyHz, int durationMs) = 0;
};

} // namespace platform
