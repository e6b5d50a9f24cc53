// Loading an account's menu data (parse and preparation) against a bare parse of the
// same bytes, with the memory each adds at its peak, and the cost of a settings lookup
// and of a translation.

#include "support/MenuGenerator.h"
#include "support/ProcessMemory.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <vector>

namespace {

const QByteArray& menuBytes()
{
    static const QByteArray bytes = bench::generateMenu();
    return bytes;
}

// Measures the resident memory a benchmark adds at its peak over what it starts with.
class PeakMemory
{
public:
    PeakMemory()
    {
        malloc_trim(0);
        bench::restartPeak();
        mStart = bench::residentMiB();
    }

    void report(benchmark::State& state) const
    {
        state.counters["peak_MiB"] = bench::peakMiB();
        state.counters["added_MiB"] = bench::peakMiB() - mStart;
    }

private:
    double mStart = 0;
};

void chooseAccount()
{
    common::LocaleManager::setLocale(QStringLiteral("en_US"));
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
}

void BM_BareParse(benchmark::State& state)
{
    const QByteArray& bytes = menuBytes();
    const PeakMemory memory;
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document);
    }
    state.counters["MB"] = bytes.size() / 1e6;
    memory.report(state);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_LoadMenu(benchmark::State& state)
{
    const QByteArray& bytes = menuBytes();
    chooseAccount();
    const PeakMemory memory;
    for (auto _ : state) {
        app::Place::setData(QJsonDocument::fromJson(bytes).object());
        benchmark::DoNotOptimize(app::Place::data());
        app::Place::setData(std::nullopt); // drops the data within the timing, as the bare parse does
    }
    memory.report(state);
}
BENCHMARK(BM_LoadMenu)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void loadOnce()
{
    chooseAccount();
    app::Place::setData(QJsonDocument::fromJson(menuBytes()).object());
}

// The streets of a city get their translated names on the city's first lookup.
void BM_FirstStreetLookup(benchmark::State& state)
{
    chooseAccount();
    const QJsonObject menu = QJsonDocument::fromJson(menuBytes()).object();
    for (auto _ : state) {
        state.PauseTiming();
        app::Place::setData(menu);
        state.ResumeTiming();
        benchmark::DoNotOptimize(app::Place::getStreetByName(QStringLiteral("en_US text number 17"), "7"));
    }
}
BENCHMARK(BM_FirstStreetLookup)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

template <auto getter> void BM_SettingLookup(benchmark::State& state)
{
    loadOnce();
    for (auto _ : state)
        benchmark::DoNotOptimize(getter());
}
BENCHMARK(BM_SettingLookup<&app::Place::isEnabledAuth>)->Name("BM_SettingLookup/switch")->Iterations(1000000);
BENCHMARK(BM_SettingLookup<&app::Place::productContentType>)
    ->Name("BM_SettingLookup/integer")
    ->Iterations(1000000);
BENCHMARK(BM_SettingLookup<&app::Place::sectionType>)->Name("BM_SettingLookup/text")->Iterations(1000000);
BENCHMARK(BM_SettingLookup<&app::Place::unionThemeVersion>)
    ->Name("BM_SettingLookup/holder")
    ->Iterations(1000000);

void BM_Translation(benchmark::State& state, const QString& key)
{
    loadOnce();
    for (auto _ : state)
        benchmark::DoNotOptimize(common::LocaleManager::getTranslate(key));
}
BENCHMARK_CAPTURE(BM_Translation, known, QStringLiteral("name_4242"))->Iterations(1000000);
BENCHMARK_CAPTURE(BM_Translation, missing, QStringLiteral("no_such_key"))->Iterations(1000000);

// Prints the ratio of the load to the bare parse from the medians of this run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                mMedians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto parse = mMedians.find("BM_BareParse");
        const auto load = mMedians.find("BM_LoadMenu");
        if (parse != mMedians.end() && load != mMedians.end())
            std::printf("ratio of load to bare parse (medians): %.2f\n", load->second / parse->second);
    }

private:
    std::map<std::string, double> mMedians;
};

} // namespace

int main(int argc, char** argv)
{
    // The two loads alternate, so that neither meets a warmer or a more fragmented heap.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    menuBytes();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
