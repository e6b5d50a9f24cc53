// The value layer's hot reads: settings paths, translations, price texts and
// product records, as menu lists call them for every row.
#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "models/ProductObject.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

// Parsed once before main starts, so no benchmark pays for it. The price is a string while the
// other amounts are numbers, so a record is built from both forms.
const QJsonObject PRODUCT = QJsonDocument::fromJson(R"({
    "id": 1017, "externalId": "e1017", "name": "PRODUCT_1017", "description": "PRODUCT_1017_TEXT",
    "price": "349.90", "priceFrom": 0, "lPrice": 120, "amount": 1, "preview": "p1017", "standard": "s1017",
    "isPresent": 0, "weight": 450, "fatAmount": 12.5, "carbohydrateAmount": 40, "fiberAmount": 3,
    "energyAmount": 820, "section_id": 12, "multiple": [], "oldPrice": 399, "recomItem": 1018,
    "cookingTime": 15
})")
                                .object();

// The path goes through two object keys, an array position and a last key to reach "€".
// DoNotOptimize keeps the compiler from dropping a result that nobody uses.
void pathLookup(benchmark::State& state)
{
    const QJsonObject root = QJsonDocument::fromJson(R"({
        "settings": {"currency": [{"code": "EUR", "symbol": "€"}], "storeOwnerId": "Y"}
    })")
                                 .object();
    for (auto _ : state)
        benchmark::DoNotOptimize(common::Loose::at(root, u"settings.currency.0.symbol"));
}
BENCHMARK(pathLookup);

// The 2000 texts go into the current locale before the timing starts, and KEY_1017 is among them,
// so the loop measures a lookup of a known key.
void translation(benchmark::State& state)
{
    QJsonObject table;
    for (int i = 0; i < 2000; ++i)
        table.insert(QStringLiteral("KEY_%1").arg(i), QStringLiteral("Text number %1").arg(i));
    common::LocaleManager::addVocabulary(common::LocaleManager::locale(), table);
    const QString key = QStringLiteral("KEY_1017");
    for (auto _ : state)
        benchmark::DoNotOptimize(common::LocaleManager::getTranslate(key));
}
BENCHMARK(translation);

void priceText(benchmark::State& state)
{
    double value = 349.9;
    for (auto _ : state) {
        benchmark::DoNotOptimize(common::To::price(value));
        // A new value in each round, 349.90 and then 349.91, so that no call repeats the price
        // just formatted.
        value += 0.01;
    }
}
BENCHMARK(priceText);

// The record is a temporary, so its destruction is counted along with its construction.
void productRecord(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(app::ProductObject(PRODUCT));
}
BENCHMARK(productRecord);

} // namespace

// This main makes no Qt application object, so whatever is measured in this program must work
// without one.
BENCHMARK_MAIN();
