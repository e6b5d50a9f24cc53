#include "platform/engine/BackgroundThreads.h"

#include <QThread>
#include <QThreadPool>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

Q_GLOBAL_STATIC(QThreadPool, backgroundPool)

// On Linux, Qt's low thread priorities leave a thread as it is, and its idle one starves the
// thread while any other work is ready; so each thread lowers its own nice value, once. A
// process that already runs lower stays so (raising is refused).
void lowerThisThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
#if defined(Q_OS_LINUX)
    setpriority(PRIO_PROCESS, id_t(gettid()), BackgroundThreads::NICENESS);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

} // namespace

void BackgroundThreads::start(std::function<void()> work)
{
    backgroundPool()->start([work = std::move(work)] {
        lowerThisThread();
        work();
    });
}

} // namespace platform
