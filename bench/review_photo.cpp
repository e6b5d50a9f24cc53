// A review photo as a phone camera takes it, 4000 x 3000 pixels: fitting it into 1280 x 720
// (smooth, keeping its transparency) and encoding it as the Base64 JPEG the review sends must
// take under 300 ms on one core.
#include "support/OffscreenBenchmarks.h"

#include "utils/ReviewPhoto.h"

#include <QImage>
#include <QThreadPool>

#include <benchmark/benchmark.h>

namespace {

// A photo with detail everywhere, so that neither the scaling nor the encoding has it easy.
QImage photo()
{
    QImage image(4000, 3000, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7 + y * 3) & 0xff, (x ^ y) & 0xff, (x * y / 97) & 0xff);
    }
    return image;
}

void BM_FitAndEncodeReviewPhoto(benchmark::State& state)
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    const QImage picture = photo();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QString sent = app::ReviewPhoto::toBase64Jpeg(app::ReviewPhoto::fit(picture));
        bytes = sent.size();
        benchmark::DoNotOptimize(sent);
    }
    state.counters["base64_chars"] = double(bytes);
}
BENCHMARK(BM_FitAndEncodeReviewPhoto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
