#pragma once

namespace testkit {

// Drives the engine's frame clock by hand for as long as it lives; starts with an empty clock
// and leaves an empty one.
class HandClock
{
public:
    HandClock();
    ~HandClock();
    HandClock(const HandClock&) = delete;
    HandClock& operator=(const HandClock&) = delete;

    // Moves time on in frames of a 60th of a second (the last one shorter when needed); after
    // each frame the queued validations run, as they would before the frame is painted.
    void advance(double seconds);
    void advanceFrames(int frames);

private:
    static void frame(double seconds);
};

} // namespace testkit
