// A phone screen's worth of display tree: 300 tinted, labelled tiles, half of them at alpha
// 0.5, on a 360 x 640 point stage at two pixels per point. One full repaint must fit well
// inside a 60 Hz frame, and so must one layout pass of the whole screen.
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ValidationQueue.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/AnchorLayoutData.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "platform/toolkit/layouts/VerticalLayout.h"
#include "support/OffscreenBenchmarks.h"

#include <QGraphicsScene>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Each benchmark builds its own Screen, a column of 25 rows with twelve tiles each, and then
// repeats one kind of work on it. The repaint renders the scene into an image while the layout
// stays as it is; the relayout changes the root's width and validates without painting. Both rely
// on the shared ValidationQueue, which the Screen runs once at the end of its construction so that
// the loops start from a finished layout.
constexpr int TILES = 300;
constexpr int COLUMNS = 12;
constexpr qreal SCALE = 2;

Texture framedQuad()
{
    // At two pixels per point the 16 pixels make 8 points and the grey border of 2 pixels makes 1
    // point. The scale-9 grid of the tiles leaves exactly that border outside its middle, so the
    // two must change together.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 200, 200));
    QPainter(&image).fillRect(2, 2, 12, 12, Qt::white);
    return Texture::fromImage(image, SCALE);
}

// The stage with its tiles in rows, built and validated once.
struct Screen
{
    Screen() : stage(QSizeF(Stage::DEFAULT_WIDTH, Stage::DEFAULT_HEIGHT))
    {
        stage.setScaleFactor(SCALE);
        stage.setColor(Qt::white);
        root = new LayoutGroup;
        auto column = std::make_shared<VerticalLayout>();
        column->setGap(1);
        // Stretches the rows to the root's width, which is how a new root width reaches the tiles.
        column->setHorizontalAlign(HorizontalAlign::Justify);
        root->setLayout(column);
        root->setWidth(Stage::DEFAULT_WIDTH);
        stage.addChild(root);

        const Texture quad = framedQuad();
        TextFormat format;
        format.size = 10;
        format.align = HorizontalAlign::Center;
        format.verticalAlign = VerticalAlign::Middle;
        LayoutGroup* row = nullptr;
        for (int i = 0; i < TILES; ++i) {
            // Tile 0 already opens a row, so the row pointer is set before the first tile is added
            // to it.
            if (i % COLUMNS == 0) {
                row = new LayoutGroup;
                auto line = std::make_shared<HorizontalLayout>();
                line->setGap(1);
                row->setLayout(line);
                root->addChild(row);
            }
            auto* tile = new LayoutGroup;
            tile->setLayout(std::make_shared<AnchorLayout>());
            // 25 rows of 24 points with 24 gaps of 1 point take 624 points, so the whole tree
            // stays within the 640 point stage and is painted.
            tile->setHeight(24);
            // The same share for each tile splits a row evenly: 360 points less 11 gaps leave
            // about 29 for each of the twelve.
            tile->setLayoutData(std::make_shared<LinearLayoutData>(100));
            auto* background = new Image(quad);
            background->setScale9Grid(QRectF(1, 1, 6, 6));
            // Twelve is divisible by three, so the colours form columns: tiles 0, 12 and 24 are
            // all red.
            background->setColor(i % 3 == 0 ? 0xe53935 : i % 3 == 1 ? 0x43a047 : 0x1e88e5);
            tile->setBackgroundSkin(background);
            auto* label = new Label(QString::number(i));
            label->setTextFormat(format);
            // Zero distance on all four sides makes the label as large as its tile, and the text
            // format then centres the number.
            label->setLayoutData(std::make_shared<AnchorLayoutData>(0, 0, 0, 0));
            tile->addChild(label);
            if (i % 2)
                tile->setAlpha(0.5);
            row->addChild(tile);
        }
        ValidationQueue::instance().validateAll();
    }

    Stage stage;
    LayoutGroup* root;
};

void BM_FullRepaint(benchmark::State& state)
{
    Screen screen;
    // The frame is measured in pixels, 720 x 1280 for the stage, and the render call scales the
    // points up to it.
    QImage frame((screen.stage.size() * SCALE).toSize(), QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        screen.stage.graphicsScene()->render(&painter, QRectF(frame.rect()),
                                             QRectF(QPointF(), screen.stage.size()));
    };
    paint(); // the labels make their pictures once
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_Relayout(benchmark::State& state)
{
    Screen screen;
    constexpr qreal NARROW = Stage::DEFAULT_WIDTH - 60;
    qreal width = Stage::DEFAULT_WIDTH;
    for (auto _ : state) {
        // A narrower screen: every row, tile and label gets a new width and place.
        width = width == Stage::DEFAULT_WIDTH ? NARROW : Stage::DEFAULT_WIDTH;
        screen.root->setWidth(width);
        ValidationQueue::instance().validateAll();
    }
}
BENCHMARK(BM_Relayout)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
