// The time from process start to the main screen being active, headless, against the demo
// server: with the account's archives cached, and with their first download on a fresh
// device; beside it, in the same run, the start of a bare Qt program that opens one empty
// window (reference/bare_window.cpp). At the end it prints where the app's start went (the
// median moment of each step the app traces, see app::StartTrace) and the ratio of each start,
// less the engine's fixed start delay, to the bare window's: up to the app's process end (the
// benchmark's time), and up to the main screen being active.
//
//   build/rel/bench/bench_startup --benchmark_repetitions=10 --benchmark_report_aggregates_only
#include "app/Startup.h"
#include "DemoServer.h"
#include "support/OffscreenBenchmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// One edition whose holder has one account and one language: nothing waits on a guest.
const QByteArray SETTINGS = R"({
    "application": {"id": "bench.one", "version": "1.0.0"},
    "apiUrl": "http://127.0.0.1:1/api/",
    "reachabilityUrl": "http://127.0.0.1:1/",
    "editions": {"bench.one": {"holder": 11}}
})";

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The demo server on a thread of its own: it answers the app at once, as a server does, not
// when the benchmark's thread next turns to it.
class ServerThread
{
public:
    ServerThread()
    {
        mThread.start();
        mContext.moveToThread(&mThread);
        QMetaObject::invokeMethod(
            &mContext,
            [this] {
                mServer = std::make_unique<demo::DemoServer>();
                mServer->listen(0);
            },
            Qt::BlockingQueuedConnection);
    }

    ~ServerThread()
    {
        QMetaObject::invokeMethod(
            &mContext, [this] { mServer.reset(); }, Qt::BlockingQueuedConnection);
        mThread.quit();
        mThread.wait();
    }

    QString apiUrl() const { return mServer->apiUrl(); }

private:
    QThread mThread;
    QObject mContext;
    std::unique_ptr<demo::DemoServer> mServer;
};

// One start: milliseconds from the process's spawn to its end, and to each step it traced.
struct Start
{
    double total = 0;
    std::vector<std::pair<QString, double>> steps;
};

class Bench
{
public:
    static Bench& instance()
    {
        static Bench bench;
        made() = true;
        return bench;
    }

    // The benchmarks that ran made the bench.
    static bool& made()
    {
        static bool value = false;
        return value;
    }

    static QString appBinary() { return QCoreApplication::applicationDirPath() + "/../src/ovenlark"; }
    static QString bareWindowBinary() { return QCoreApplication::applicationDirPath() + "/bare_window"; }

    // Runs the program to its end on a device of its own, keeps the start under the kind's
    // name and gives the seconds it took.
    double run(const std::string& kind, const QString& program, QStringList arguments, const QString& device)
    {
        const QString trace = mFolder.filePath("trace.txt");
        QFile::remove(trace);
        if (program == appBinary())
            arguments << "--start-trace" << trace;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_DATA_HOME", device + "/data");
        environment.insert("XDG_CACHE_HOME", device + "/cache");
        environment.insert("XDG_CONFIG_HOME", device + "/config");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const qint64 spawn = monotonicNanoseconds();
        process.start(program, arguments);
        if (!process.waitForStarted())
            qFatal("%s does not start", qPrintable(program));
        process.waitForFinished(-1);
        Start start;
        start.total = (monotonicNanoseconds() - spawn) / 1e6;
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
        start.steps = readTrace(trace, spawn);
        mStarts[kind].push_back(start);
        return start.total / 1e3;
    }

    QStringList appArguments() const
    {
        return {"--settings", mSettings, "--api-url", mServer.apiUrl(), "--quit-on", MAIN_SCREEN};
    }

    QString cachedDevice() const { return mCached.path(); }

    // The median moment of every step of each kind of start, and the ratios to the bare window.
    void printBreakdown() const
    {
        const auto bare = mStarts.find(BARE);
        for (const auto& [kind, starts] : mStarts) {
            if (kind == BARE)
                continue;
            std::printf("\n%s, medians of %zu starts (ms since the spawn, and since the step before):\n",
                        kind.c_str(), starts.size());
            double before = 0;
            double mainScreen = 0;
            for (const auto& [step, moment] : medianSteps(starts)) {
                std::printf("  %-16s %8.1f %+8.1f\n", qPrintable(step), moment, moment - before);
                before = moment;
                if (step == MAIN_SCREEN)
                    mainScreen = moment;
            }
            const double total = median(totals(starts));
            std::printf("  %-16s %8.1f %+8.1f\n", "process end", total, total - before);
            if (bare == mStarts.end())
                continue;
            const double reference = median(totals(bare->second));
            const int delay = app::Startup::ENGINE_START_MS;
            std::printf(
                "  ratio to the bare window's %.1f ms, less the %d ms engine delay: %.2f to the process "
                "end, %.2f to the main screen\n",
                reference, delay, (total - delay) / reference, (mainScreen - delay) / reference);
        }
    }

    static constexpr const char* BARE = "bare window";
    static constexpr const char* MAIN_SCREEN = "mainScreen";

private:
    Bench()
    {
        mSettings = mFolder.filePath("settings.json");
        QFile file(mSettings);
        file.open(QIODevice::WriteOnly);
        file.write(SETTINGS);
        file.close();
        // The first start fills the cache of the device that starts with cached archives.
        run("warm-up", appBinary(), appArguments(), mCached.path());
        mStarts.clear();
    }

    static std::vector<std::pair<QString, double>> readTrace(const QString& path, qint64 spawn)
    {
        QFile file(path);
        std::vector<std::pair<QString, double>> steps;
        if (!file.open(QIODevice::ReadOnly))
            return steps;
        // A step met again (a screen shown twice) is told apart by its count.
        std::map<QString, int> seen;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space < 0)
                continue;
            QString step = QString::fromUtf8(line.mid(space + 1));
            if (const int count = ++seen[step]; count > 1)
                step += QStringLiteral(" #%1").arg(count);
            steps.emplace_back(step, (line.left(space).toLongLong() - spawn) / 1e6);
        }
        return steps;
    }

    static std::vector<double> totals(const std::vector<Start>& starts)
    {
        std::vector<double> values;
        for (const Start& start : starts)
            values.push_back(start.total);
        return values;
    }

    // In the order of the first start; a step that some start lacks is left out.
    static std::vector<std::pair<QString, double>> medianSteps(const std::vector<Start>& starts)
    {
        std::vector<std::pair<QString, double>> result;
        for (const auto& step : starts.front().steps) {
            std::vector<double> moments;
            for (const Start& start : starts) {
                const auto found =
                    std::find_if(start.steps.begin(), start.steps.end(),
                                 [&step](const auto& other) { return other.first == step.first; });
                if (found != start.steps.end())
                    moments.push_back(found->second);
            }
            if (moments.size() == starts.size())
                result.emplace_back(step.first, median(moments));
        }
        return result;
    }

    ServerThread mServer;
    QTemporaryDir mFolder;
    QTemporaryDir mCached;
    QString mSettings;
    std::map<std::string, std::vector<Start>> mStarts;
};

void BM_BareQtWindow(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    QTemporaryDir device;
    for (auto _ : state)
        state.SetIterationTime(bench.run(Bench::BARE, Bench::bareWindowBinary(), {}, device.path()));
}
BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartWithCachedArchives(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    for (auto _ : state)
        state.SetIterationTime(
            bench.run("cached archives", Bench::appBinary(), bench.appArguments(), bench.cachedDevice()));
}
BENCHMARK(BM_StartWithCachedArchives)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartWithFirstDownload(benchmark::State& state)
{
    Bench& bench = Bench::instance();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir fresh;
        state.ResumeTiming();
        state.SetIterationTime(
            bench.run("first download", Bench::appBinary(), bench.appArguments(), fresh.path()));
    }
}
BENCHMARK(BM_StartWithFirstDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // The three kinds of start alternate, so that a busy spell of the machine falls on all alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    return bench::runOffscreen(count, arguments.data(), [] {
        if (Bench::made())
            Bench::instance().printBreakdown();
    });
}
