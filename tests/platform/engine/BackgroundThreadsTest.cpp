/*
 * Hands work to the pool and checks, from inside the task, that it ran on another thread and, on
 * Linux, at a lowered priority.
 */
#include "platform/engine/BackgroundThreads.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

using platform::BackgroundThreads;

TEST(BackgroundThreads, WorkRunsOffTheAppThreadAtBackgroundPriority)
{
    struct Seen
    {
        QThread* thread;
        int niceness;
    };
    // Twice: the second task may run on a thread the pool kept, lowered once already.
    for (int run = 0; run < 2; ++run) {
        std::promise<Seen> seen;
        BackgroundThreads::start([&seen] {
            int niceness = 0;
#if defined(Q_OS_LINUX)
            // On Linux each thread has its own nice value, so asking with the thread's id reads
            // the worker's value.
            niceness = getpriority(PRIO_PROCESS, id_t(gettid()));
#endif
            seen.set_value({QThread::currentThread(), niceness});
        });
        std::future<Seen> result = seen.get_future();
        ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        const Seen got = result.get();
        EXPECT_NE(got.thread, QThread::currentThread());
#if defined(Q_OS_LINUX)
        // A higher nice value means a lower priority, hence at least.
        EXPECT_GE(got.niceness, BackgroundThreads::NICENESS);
#endif
    }
}
