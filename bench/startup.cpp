// The time from process start to the main screen being active, headless, against the demo
// server: with the account's archives cached, and with their first download on a fresh
// device; beside it, in the same run, the start of a bare Qt program that opens one empty
// window (reference/bare_window.cpp).
//
//   build/rel/bench/bench_startup --benchmark_repetitions=10 --benchmark_report_aggregates_only
#include "DemoServer.h"
#include "support/OffscreenBenchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One edition whose holder has one account and one language: nothing waits on a guest.
const QByteArray SETTINGS = R"({
    "application": {"id": "bench.one", "version": "1.0.0"},
    "apiUrl": "http://127.0.0.1:1/api/",
    "reachabilityUrl": "http://127.0.0.1:1/",
    "editions": {"bench.one": {"holder": 11}}
})";

class Bench
{
public:
    static Bench& instance()
    {
        static Bench bench;
        return bench;
    }

    static QString appBinary() { return QCoreApplication::applicationDirPath() + "/../src/ovenlark"; }
    static QString bareWindowBinary() { return QCoreApplication::applicationDirPath() + "/bare_window"; }

    // Runs the program to its end on a device of its own; gives the seconds it took.
    double run(const QString& program, const QStringList& arguments, const QString& device) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_DATA_HOME", device + "/data");
        environment.insert("XDG_CACHE_HOME", device + "/cache");
        environment.insert("XDG_CONFIG_HOME", device + "/config");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        if (!process.waitForStarted())
            qFatal("%s does not start", qPrintable(program));
        // The demo server answers on this thread while the app waits for it.
        while (process.state() != QProcess::NotRunning) {
            process.waitForFinished(1);
            QCoreApplication::processEvents();
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
        return seconds;
    }

    QStringList appArguments() const
    {
        return {"--settings", mSettings, "--api-url", mServer.apiUrl(), "--quit-on", "mainScreen"};
    }

    QString cachedDevice() const { return mCached.path(); }

private:
    Bench()
    {
        mServer.listen(0);
        mSettings = mFolder.filePath("settings.json");
        QFile file(mSettings);
        file.open(QIODevice::WriteOnly);
        file.write(SETTINGS);
        file.close();
        // The first start fills the cache of the device that starts with cached archives.
        run(appBinary(), appArguments(), mCached.path());
    }

    demo::DemoServer mServer;
    QTemporaryDir mFolder;
    QTemporaryDir mCached;
    QString mSettings;
};

void BM_BareQtWindow(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    QTemporaryDir device;
    for (auto _ : state)
        state.SetIterationTime(bench.run(Bench::bareWindowBinary(), {}, device.path()));
}
BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartWithCachedArchives(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    for (auto _ : state)
        state.SetIterationTime(bench.run(bench.appBinary(), bench.appArguments(), bench.cachedDevice()));
}
BENCHMARK(BM_StartWithCachedArchives)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartWithFirstDownload(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir fresh;
        state.ResumeTiming();
        state.SetIterationTime(bench.run(bench.appBinary(), bench.appArguments(), fresh.path()));
    }
}
BENCHMARK(BM_StartWithFirstDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
