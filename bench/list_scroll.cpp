// A list of 10,000 rows of three kinds and varying heights in two waterfall columns, on a
// 360 x 640 point stage at two pixels per point. Scrolling it by one screen and painting the
// frame must take well under a 60 Hz frame; building it and painting it the first time must
// not hold the screen up.
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/ValidationQueue.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/AnchorLayoutData.h"
#include "platform/toolkit/layouts/WaterfallLayout.h"
#include "support/OffscreenBenchmarks.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Both benchmarks put a list built by makeList on one shared stage and paint it through a Frame,
// which validates the layout and then renders the scene into an image. The scrolling run builds
// the list before its loop and times only the moves and paints; the building run makes a new list
// in each iteration. Since the stage lives on between them, each run has to dispose of its list,
// or the next would paint it too.
constexpr int ROWS = 10000;
constexpr qreal SCALE = 2;
constexpr qreal WIDTH = Stage::DEFAULT_WIDTH;
constexpr qreal HEIGHT = Stage::DEFAULT_HEIGHT;

Texture quad()
{
    // 8 pixels at two per point are 4 points, so the grid of the tiles, 2 points wide from 1,
    // leaves a border of 1 point on each side.
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return Texture::fromImage(image, SCALE);
}

// A tile as the menu shows them: a tinted background, a title and a price.
class Tile : public LayoutGroupListItemRenderer
{
public:
    explicit Tile(QRgb colour)
    {
        setLayout(std::make_shared<AnchorLayout>());
        auto* background = new Image(quad());
        background->setScale9Grid(QRectF(1, 1, 2, 2));
        background->setColor(colour);
        setBackgroundSkin(background);
        TextFormat format;
        format.size = 14;
        mTitle = new Label;
        mTitle->setTextFormat(format);
        mTitle->setWordWrap(true);
        // NAN leaves a side free. The title is held on three sides, so its wrapped text has a
        // width to break at and can grow along the free one; the price is held on two and keeps
        // its own size.
        mTitle->setLayoutData(std::make_shared<AnchorLayoutData>(8, 8, NAN, 8));
        addChild(mTitle);
        format.bold = true;
        mPrice = new Label;
        mPrice->setTextFormat(format);
        mPrice->setLayoutData(std::make_shared<AnchorLayoutData>(NAN, 8, 8, NAN));
        addChild(mPrice);
    }

protected:
    // Sets both texts and the height each time, so a tile given another row keeps nothing of the
    // last one. A missing key gives an empty text or a height of 0.
    void commitData() override
    {
        const QVariantMap item = data().toMap();
        mTitle->setText(item.value(QStringLiteral("title")).toString());
        mPrice->setText(item.value(QStringLiteral("price")).toString());
        setHeight(item.value(QStringLiteral("height")).toReal());
    }

private:
    Label* mTitle;
    Label* mPrice;
};

QVariantList rows()
{
    static const char* const kinds[] = {"small", "medium", "large"};
    QVariantList list;
    list.reserve(ROWS);
    for (int i = 0; i < ROWS; ++i) {
        // The division shifts the order by one after every three rows: small, medium, large, then
        // medium, large, small, then large, small, medium. The kinds stay equally frequent without
        // a plain cycle.
        const int kind = (i * 7 + i / 3) % 3;
        // Heights run from 60 to 96 for small, 120 to 156 for medium and 180 to 216 for large. Row
        // 4 is large: 60 + 120 + 52 % 37 = 195.
        list.append(QVariantMap{{"type", kinds[kind]},
                                {"height", 60 + kind * 60 + (i * 13) % 37},
                                {"title", QStringLiteral("Dish number %1").arg(i)},
                                {"price", QStringLiteral("%1.00").arg(100 + i % 400)}});
    }
    return list;
}

List* makeList(Stage& stage, const QVariantList& items)
{
    auto* list = new List;
    list->setItemRendererFactory("small", [] { return new Tile(0xfff3e0); });
    list->setItemRendererFactory("medium", [] { return new Tile(0xe3f2fd); });
    list->setItemRendererFactory("large", [] { return new Tile(0xe8f5e9); });
    // The row's type selects the factory, so the names registered above must match the kinds that
    // rows() writes.
    list->setFactoryIDField(QStringLiteral("type"));
    auto layout = std::make_shared<WaterfallLayout>();
    layout->setGap(8);
    layout->setPadding(8);
    list->setLayout(layout);
    list->setSize(WIDTH, HEIGHT);
    list->setDataProvider(std::make_shared<ListCollection>(items));
    stage.addChild(list);
    return list;
}

struct Frame
{
    explicit Frame(Stage& stage)
        : stage(stage), image(QSize(WIDTH * SCALE, HEIGHT * SCALE), QImage::Format_ARGB32_Premultiplied)
    {
    }

    void paint()
    {
        // Changes to the list take effect on validation, so it comes before the render and its
        // cost is part of each measured frame.
        ValidationQueue::instance().validateAll();
        QPainter painter(&image);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        stage.graphicsScene()->render(&painter, QRectF(image.rect()), QRectF(0, 0, WIDTH, HEIGHT));
    }

    Stage& stage;
    QImage image;
};

Stage& phoneStage()
{
    // Made once and never deleted, so that both benchmarks and their repetitions can use it.
    static Stage* stage = [] {
        auto* made = new Stage(QSizeF(WIDTH, HEIGHT));
        made->setScaleFactor(SCALE);
        made->setColor(Qt::white);
        return made;
    }();
    return *stage;
}

void BM_ScrollOneScreenAndPaint(benchmark::State& state)
{
    Stage& stage = phoneStage();
    List* list = makeList(stage, rows());
    Frame frame(stage);
    // The first paint creates the tiles in view, a cost that belongs to the other benchmark and is
    // kept out of this loop.
    frame.paint();
    // Far enough down once, so that the rows met on the way are measured like a guest's.
    qreal position = 0;
    for (auto _ : state) {
        position += HEIGHT;
        // Rows average about 146 points with their gap, so two columns run to some 730,000 points
        // and over a thousand steps pass before the jump back to the top.
        if (position > list->maxVerticalScrollPosition())
            position = 0;
        list->setVerticalScrollPosition(position);
        frame.paint();
        benchmark::DoNotOptimize(frame.image.constBits());
    }
    list->dispose();
}
BENCHMARK(BM_ScrollOneScreenAndPaint)->Unit(benchmark::kMillisecond);

void BM_BuildAndFirstPaint(benchmark::State& state)
{
    Stage& stage = phoneStage();
    // The row data is made once outside the loop, which leaves the list's construction, layout and
    // paint to be timed.
    const QVariantList items = rows();
    Frame frame(stage);
    for (auto _ : state) {
        List* list = makeList(stage, items);
        frame.paint();
        benchmark::DoNotOptimize(frame.image.constBits());
        state.PauseTiming();
        list->dispose();
        // No event loop runs between iterations, so objects waiting for deferred deletion are
        // deleted here; otherwise they would pile up and weigh on later iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
