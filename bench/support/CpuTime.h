#pragma once

namespace bench {

// The CPU time this thread has used, in milliseconds: a step's own work, without the time it
// waited for a core.
double threadMilliseconds();
// The CPU time all this process's threads have used (the frame's, the decodings', the
// network's), in milliseconds: on one core, a step's time without what other programs took.
double processMilliseconds();

} // namespace bench
