/*
 * Runs the registered benchmarks under a QApplication. The platform is set first because Qt
 * chooses its plugin while the application is constructed, and arguments that neither Qt nor the
 * benchmark library takes end the run with 1.
 */
#include "OffscreenBenchmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace bench {

int runOffscreen(int argc, char** argv, const std::function<void()>& afterRuns)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (afterRuns)
        afterRuns();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
