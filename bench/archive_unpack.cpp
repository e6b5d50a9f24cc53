// Unpacking a downloaded archive into its cache folder, against `unzip -q` of the same file
// in the same run: a 30 MB archive of 2,000 entries, half incompressible like pictures and
// half text like menu data. Wall time, since unzip runs in a process of its own. The
// FileManager runs report the peak resident memory above the level before each unpack.
#include "ZipPack.h"
#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "support/ProcessMemory.h"
#include "utils/FileManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The benchmarks share one archive, built in memory and on disk the first time archive() is
// called. Two of them unpack the copy on disk, one through the FileManager and one through the
// command, and the third hands the bytes in memory to a save. Preparation and memory readings sit
// between PauseTiming and ResumeTiming, so the clock covers the unpacking or saving alone. The
// FileManager runs keep their largest memory rise and pass it to reportMemory after the loop.
constexpr int ENTRIES = 2000;

// Whole records are added until the length is reached, so the text runs past the wanted size by up
// to one record. The repeated keys compress well, while the random numbers keep the records from
// being identical.
QByteArray menuText(QRandomGenerator& random, int bytes)
{
    static const char* const words[] = {"\"id\": ",         "\"name\": \"PRODUCT_", "\"price\": ",
                                        "\"section_id\": ", "\"weight\": ",         "\"preview\": \"p",
                                        "\"amount\": ",     "\"isPresent\": 0, "};
    QByteArray text;
    text.reserve(bytes + 64);
    text += "[";
    while (text.size() < bytes) {
        text += "{";
        for (const char* word : words) {
            text += word;
            text += QByteArray::number(random.bounded(100000));
            text += ", ";
        }
        text += "},\n";
    }
    text += "]";
    return text;
}

QByteArray pictureBytes(QRandomGenerator& random, int bytes)
{
    QByteArray data(bytes, Qt::Uninitialized);
    // The fill counts 32-bit words, so only a size divisible by four is written to its last byte:
    // 23,500 bytes are 5,875 words. A remainder would stay uninitialised.
    random.fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return data;
}

// Built once: the archive's bytes and a copy on disk.
struct Archive
{
    // Owns the copy on disk and removes it when the archive is destroyed, so the path is good only
    // as long as this object lives.
    QTemporaryDir folder;
    QByteArray bytes;
    QString path;

    Archive()
    {
        // The fixed seed gives the same contents in every run, which keeps timings comparable.
        QRandomGenerator random(2024);
        QList<demo::ZipPack::Entry> entries;
        for (int i = 0; i < ENTRIES; ++i) {
            const bool picture = i % 2 == 0;
            // Even numbers are pictures and odd ones data, which makes ten folders of each with
            // 100 files apiece. Entry 47 becomes data/7/d47.json.
            const QString name = picture ? QStringLiteral("pictures/%1/p%2.png").arg(i % 20).arg(i)
                                         : QStringLiteral("data/%1/d%2.json").arg(i % 20).arg(i);
            // A thousand pictures of 23,500 bytes and a thousand texts of about 34,000 come to
            // some 57.5 MB once unpacked.
            entries.append({name, picture ? pictureBytes(random, 23500) : menuText(random, 34000)});
        }
        bytes = demo::ZipPack::entries(entries);
        path = folder.filePath("source.zip");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

Archive& archive()
{
    // Callers fetch the archive before their timed loop, so building it never counts towards a
    // result.
    static Archive instance;
    return instance;
}

void reportMemory(benchmark::State& state, double peakAboveMb)
{
    // Sizes are in units of 1,048,576 bytes, to match the memory readings. A rise of 45 on an
    // archive of 30 gives a ratio of 1.5.
    const double archiveMb = archive().bytes.size() / 1048576.0;
    state.counters["archiveMB"] = archiveMb;
    state.counters["peakAboveMB"] = peakAboveMb;
    state.counters["peakPerArchive"] = peakAboveMb / archiveMb;
    state.counters["peakRssMB"] = bench::peakMiB();
}

void fileManagerUnzip(benchmark::State& state)
{
    Archive& source = archive();
    QTemporaryDir work;
    const QString copy = work.filePath("menu.zip");
    const QString target = work.filePath("data");
    double peakAbove = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        // QFile::copy does not overwrite: a copy still there from the last iteration is used
        // again, and one that is gone is made anew.
        QFile::copy(source.path, copy);
        // The peak is restarted and the level read only after the clean-up and the copy, so their
        // memory is not charged to the unpacking.
        bench::restartPeak();
        const double before = bench::residentMiB();
        state.ResumeTiming();
        if (!app::FileManager::unzip(copy, target))
            state.SkipWithError("unzip failed");
        state.PauseTiming();
        // Keeps the worst iteration: rises of 40, 43 and 41 are reported as 43.
        peakAbove = std::max(peakAbove, bench::peakMiB() - before);
        state.ResumeTiming();
    }
    reportMemory(state, peakAbove);
}

void unzipCommand(benchmark::State& state)
{
    Archive& source = archive();
    QTemporaryDir work;
    const QString target = work.filePath("data");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        // With -o the command overwrites without asking, so no prompt can stall the run. The call
        // waits for the process to end, and a command that cannot start also returns a nonzero
        // code.
        if (QProcess::execute("unzip", {"-q", "-o", source.path, "-d", target}) != 0)
            state.SkipWithError("unzip -q failed");
    }
}

// The whole save as the app runs it: the downloaded bytes written, then unpacked.
void fileManagerSave(benchmark::State& state)
{
    Archive& source = archive();
    QTemporaryDir cache;
    // The cache root points into a temporary folder, which has to outlive the loop that saves
    // there.
    common::CacheDirectory::setRoot(cache.path());
    double peakAbove = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Uses the same kind and id as the save below, so the result of the last iteration is out
        // of the way.
        app::FileManager::remove(app::FileManager::ACCOUNT_DATA, "12");
        bench::restartPeak();
        const double before = bench::residentMiB();
        state.ResumeTiming();
        if (app::FileManager::save(app::FileManager::ACCOUNT_DATA, source.bytes, "12") !=
            app::FileManager::SAVED)
            state.SkipWithError("save failed");
        state.PauseTiming();
        peakAbove = std::max(peakAbove, bench::peakMiB() - before);
        state.ResumeTiming();
    }
    reportMemory(state, peakAbove);
}

// Real time is needed because the processor time of a child process would not show up in this one.
// Three iterations in seven repetitions make 21 unpackings for each benchmark, of which only the
// aggregates are printed.
void configure(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true);
}

BENCHMARK(fileManagerUnzip)->Apply(configure);
BENCHMARK(unzipCommand)->Apply(configure);
BENCHMARK(fileManagerSave)->Apply(configure);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    platform::DeviceInfo desktop;
    desktop.platformCode = "linux";
    desktop.desktop = true;
    common::Device::setPlatform(desktop);
    common::Device::setApplication("com.tellomar.ovenlarkpersonal.bench", "1.0.0");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
