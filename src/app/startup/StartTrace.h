#pragma once

#include <QString>

namespace app {

// The moments at which the start-up reaches its steps, on the system's monotonic clock
// (shared by every process of the machine), so that a program that started the app can
// tell where the start went. Kept in the order they happen; written out at the end of a
// run that names a trace file (--start-trace).
class StartTrace
{
public:
    StartTrace() = delete;

    static void mark(const QString& step);
    // One line per mark: the clock's nanoseconds, a space, the step. False when the file
    // cannot be written.
    static bool writeTo(const QString& file);

    static void reset();
};

} // namespace app
