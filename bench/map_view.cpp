// The pick-up point map as a phone shows it: 360 x 550 points at two pixels per point, 30
// markers, every tile of the view already held. A pan step with its repaint must stay under
// 4 ms, and one frame of an animated zoom (the flight's step and the repaint) under 8 ms, on
// one core: the CPU column counts every thread of the process, so it is the figure to read on a
// busy machine.
#include "DemoServer.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/Stage.h"
#include "platform/map/MapView.h"
#include "platform/map/TileLayer.h"
#include "platform/map/WebMercator.h"
#include "support/OffscreenBenchmarks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGraphicsScene>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr qreal SCALE = 2;
constexpr int MARKERS = 30;
const QSizeF MAP_SIZE(360, 550);

Texture markerPicture()
{
    QImage image(48, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xe53935));
    painter.drawEllipse(4, 4, 40, 40);
    return Texture::fromImage(image, SCALE);
}

// The map over Moscow with its markers, and the tiles of the zooms it shows fetched from the
// demo server beforehand.
struct MapScene
{
    MapScene() : stage(MAP_SIZE), frame((MAP_SIZE * SCALE).toSize(), QImage::Format_ARGB32_Premultiplied)
    {
        FrameClock::instance().setDrivenByHand(true);
        stage.setScaleFactor(SCALE);
        server.listen(0);
        map = new MapView;
        map->setSize(MAP_SIZE.width(), MAP_SIZE.height());
        stage.addChild(map);
        centre = WebMercator::toWorld(37.6173, 55.7558);
        const Texture picture = markerPicture();
        for (int i = 0; i < MARKERS; ++i)
            map->addMarker(QString::number(i), centre + QPointF((i % 6 - 2.5) * 2000, (i / 6 - 2) * 2500),
                           picture);
        map->setTiles(server.tileUrlTemplate());
        // The finer zoom first: the coarser one keeps it as its neighbour.
        for (double scale : {1.0 / 16, 1.0 / 32}) {
            map->moveTo(centre, scale, 0);
            waitForTiles();
        }
        paint();
    }

    void waitForTiles()
    {
        QDeadlineTimer deadline(30000);
        while (!map->tileLayer()->isComplete() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    void paint()
    {
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        stage.graphicsScene()->render(&painter, QRectF(frame.rect()), QRectF(QPointF(), stage.size()));
    }

    ~MapScene() { FrameClock::instance().setDrivenByHand(false); }

    demo::DemoServer server;
    Stage stage;
    MapView* map;
    QPointF centre;
    QImage frame;
};

void BM_PanStep(benchmark::State& state)
{
    MapScene scene;
    // A finger's move of a few points, back and forth, so the view stays on held tiles.
    const qreal step = 6 / scene.map->scale();
    int i = 0;
    for (auto _ : state) {
        scene.map->setCenter(scene.centre + QPointF(i++ % 2 ? step : -step, step / 2));
        scene.paint();
        benchmark::DoNotOptimize(scene.frame.constBits());
    }
}
BENCHMARK(BM_PanStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_AnimatedZoomFrame(benchmark::State& state)
{
    MapScene scene;
    bool zoomingIn = true;
    for (auto _ : state) {
        if (!scene.map->isFlying()) {
            scene.map->animateScale(zoomingIn ? 1.0 / 16 : 1.0 / 32, 1);
            zoomingIn = !zoomingIn;
        }
        FrameClock::instance().advance(1.0 / 60);
        scene.paint();
        benchmark::DoNotOptimize(scene.frame.constBits());
    }
}
BENCHMARK(BM_AnimatedZoomFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
