// The product card pager on a 360 x 640 point stage at two pixels per point, over a section of
// 200 products that each fill all four card sections. A page change hands the reused page
// the next product, which builds its four sections, and paints the frame: it must take less
// than half a 60 Hz frame (8 ms). A refresh after a "+" (the cart change hook) must take less
// than 2 ms and make no renderer; the "renderers" counter gives the renderers made per run.
// The page change alone and the painting alone tell where a page change's time goes.
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ProductSectionList.h"
#include "controls/renderers/ProductPageRenderer.h"
#include "controls/screens/ProductScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/CartObject.h"
#include "models/MenuTileItem.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ValidationQueue.h"
#include "support/OffscreenBenchmarks.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"

#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int PRODUCTS = 200;
constexpr qreal SCALE = 2;
constexpr qreal WIDTH = platform::Stage::DEFAULT_WIDTH;
constexpr qreal HEIGHT = platform::Stage::DEFAULT_HEIGHT;

// One section of products with a description, a weight, two properties and nutrition
// values each; no pictures, so that nothing waits for the network.
QJsonObject menu()
{
    QJsonObject texts{{"cur", "rub"}, {"sec", "Pizzeria"}, {"spicy", "Spicy"}, {"veggie", "Vegetarian"}};
    QJsonObject elements;
    QJsonArray ids;
    for (int i = 0; i < PRODUCTS; ++i) {
        const QString id = QStringLiteral("p%1").arg(i);
        texts.insert("name_" + id, QStringLiteral("Pizza number %1").arg(i));
        texts.insert("text_" + id,
                     QStringLiteral("Tomato sauce, mozzarella, basil and olive oil on a thin crust, "
                                    "baked in a stone oven for number %1.")
                         .arg(i));
        elements.insert(id, QJsonObject{{"id", id},
                                        {"name", "name_" + id},
                                        {"description", "text_" + id},
                                        {"price", 300 + i},
                                        {"oldPrice", 400 + i},
                                        {"weight", 250 + i % 50},
                                        {"properties", QJsonArray{"spicy", "veggie"}},
                                        {"energyAmount", 200 + i},
                                        {"fiberAmount", 11.5},
                                        {"fatAmount", 9},
                                        {"carbohydrateAmount", 31},
                                        {"section_id", "s"}});
        ids.append(id);
    }
    return {{"version", 1},
            {"translates", QJsonObject{{"en_US", texts}}},
            {"settings", QJsonObject{{"MODE_OVENLARK_CLUB_ENABLE_WEIGHT", "Y"}}},
            {"currency", QJsonArray{QJsonObject{{"name", "cur"}}}},
            {"menu",
             QJsonObject{
                 {"root", QJsonObject{{"id", "root"}, {"sectionsAsArray", QJsonArray{"s"}}}},
                 {"sections",
                  QJsonObject{{"s", QJsonObject{{"id", "s"}, {"name", "sec"}, {"elementsAsArray", ids}}}}},
                 {"properties", QJsonObject{{"spicy", QJsonObject{{"id", "spicy"}, {"name", "spicy"}}},
                                            {"veggie", QJsonObject{{"id", "veggie"}, {"name", "veggie"}}}}},
                 {"elements", elements}}}};
}

struct Pager
{
    Pager()
        : stage(QSizeF(WIDTH, HEIGHT)),
          image(QSize(WIDTH * SCALE, HEIGHT * SCALE), QImage::Format_ARGB32_Premultiplied)
    {
        stage.setScaleFactor(SCALE);
        stage.setColor(Qt::white);
        common::Device::initStage(int(WIDTH), int(HEIGHT));
        app::AppJson::addTranslations();
        common::LocaleManager::setLocale(QStringLiteral("en_US"));
        theme = std::make_unique<app::AppTheme>();
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(menu());
        screen = new app::ProductScreen;
        screen->setSize(WIDTH, HEIGHT);
        stage.addChild(screen);
        screen->setData(QVariantMap{{"id", "p0"}, {"index", 0}});
        app::Cart::setCartChangeCallback([this] { screen->cart_eventHandler(); });
        paint();
    }

    ~Pager() { app::Cart::setCartChangeCallback({}); }

    void paint()
    {
        platform::ValidationQueue::instance().validateAll();
        QPainter painter(&image);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        stage.graphicsScene()->render(&painter, QRectF(image.rect()), QRectF(0, 0, WIDTH, HEIGHT));
    }

    // Every renderer of the pager and of its pages' section lists.
    int renderers() const
    {
        int count = screen->pager()->rendererCount();
        for (int page = 0; page < PRODUCTS; ++page)
            if (auto* shown = qobject_cast<app::ProductPageRenderer*>(screen->pager()->rendererAt(page)))
                count += shown->sectionList()->rendererCount();
        return count;
    }

    platform::Stage stage;
    QImage image;
    std::unique_ptr<app::AppTheme> theme;
    app::ProductScreen* screen;
};

Pager& pager()
{
    static Pager* made = new Pager;
    return *made;
}

void BM_PageChangeAndPaint(benchmark::State& state)
{
    Pager& p = pager();
    platform::List* list = p.screen->pager();
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % PRODUCTS;
        list->setHorizontalScrollPosition(page * WIDTH);
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(BM_PageChangeAndPaint)->Unit(benchmark::kMillisecond);

void BM_PageChangeOnly(benchmark::State& state)
{
    Pager& p = pager();
    platform::List* list = p.screen->pager();
    int page = 0;
    for (auto _ : state) {
        page = (page + 1) % PRODUCTS;
        list->setHorizontalScrollPosition(page * WIDTH);
        platform::ValidationQueue::instance().validateAll();
    }
}
BENCHMARK(BM_PageChangeOnly)->Unit(benchmark::kMillisecond);

void BM_PaintOnly(benchmark::State& state)
{
    Pager& p = pager();
    for (auto _ : state) {
        p.paint();
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(BM_PaintOnly)->Unit(benchmark::kMillisecond);

void BM_RefreshAfterPlus(benchmark::State& state)
{
    Pager& p = pager();
    p.screen->pager()->setHorizontalScrollPosition(0);
    p.paint();
    const int before = p.renderers();
    int amount = 0;
    for (auto _ : state) {
        app::CartObject line;
        line.id = QStringLiteral("p0");
        line.price = 300;
        line.amount = ++amount;
        app::Cart::setProduct(line);
        platform::ValidationQueue::instance().validateAll();
    }
    state.counters["renderers"] = p.renderers() - before;
}
BENCHMARK(BM_RefreshAfterPlus)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
