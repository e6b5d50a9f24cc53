// The code scanner reads camera frames on the app's one thread, so the time of one read
// bounds how often frames may be read without the display stuttering.
#include "platform/device/CodeReader.h"

#include <QPainter>

#define ZX_USE_UTF8
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <benchmark/benchmark.h>

namespace {

// A frame of the given size with a table code turned a little in its middle, or without one.
QImage frame(int width, int height, bool withCode)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(120, 110, 100));
    if (!withCode)
        return picture;
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(4)
                                        .encode("https://example.com/t?a=305", 0, 0);
    QImage code(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            code.setPixel(x, y, matrix.get(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QPainter painter(&picture);
    painter.translate(width / 2.0, height / 2.0);
    painter.rotate(12);
    const int side = height / 2;
    painter.drawImage(QRect(-side / 2, -side / 2, side, side), code);
    return picture;
}

void readFrame(benchmark::State& state)
{
    const QImage picture = frame(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::CodeReader::read(picture));
}
BENCHMARK(readFrame)
    ->ArgNames({"width", "height", "code"})
    ->Args({640, 480, 1})
    ->Args({640, 480, 0})
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
