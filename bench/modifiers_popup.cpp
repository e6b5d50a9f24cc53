// The modifier pop-up of a product with 10 groups of 10 options each, on a 360 x 640 point
// phone stage at two pixels per point under the app's built-in theme: building it (the rows,
// their layout and the first frame painted) must fit in one 60 Hz frame (16.7 ms), and
// repricing after a choice (the option's check through its group to the price label) must
// take under 1 ms.
#include "support/OffscreenBenchmarks.h"
#include "support/PhoneStage.h"

#include "controls/components/SimpleModifier.h"
#include "controls/fragments/GroupModifierFragment.h"
#include "controls/popups/ModifiersPopup.h"
#include "data/Place.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/PopUpManager.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <benchmark/benchmark.h>

namespace {

constexpr int GROUPS = 10;
constexpr int OPTIONS = 10;
const QString PRODUCT = QStringLiteral("1");

// A product whose modifier entries are ten groups (every second one required, one of one)
// of ten priced options each.
QJsonObject menu()
{
    QJsonObject texts{{"cur_rub", "rub"}, {"p_1", "Build your own pizza"}};
    QJsonObject elements{{PRODUCT, QJsonObject{{"id", PRODUCT}, {"name", "p_1"}, {"price", 390}}}};
    QJsonObject sections;
    QJsonArray entries;
    for (int g = 0; g < GROUPS; ++g) {
        const QString group = QStringLiteral("g%1").arg(g);
        QJsonArray options;
        for (int o = 0; o < OPTIONS; ++o) {
            const QString id = QStringLiteral("o%1_%2").arg(g).arg(o);
            texts.insert("n_" + id, QStringLiteral("Topping %1 of group %2").arg(o).arg(g));
            elements.insert(id, QJsonObject{{"id", id}, {"name", "n_" + id}, {"price", 10 + o * 5}});
            options.append(id);
        }
        texts.insert("n_" + group, QStringLiteral("Group %1").arg(g));
        sections.insert(group,
                        QJsonObject{{"id", group}, {"name", "n_" + group}, {"elementsAsArray", options}});
        const bool single = g % 2 == 0;
        entries.append(QJsonObject{{"id", group},
                                   {"modifierType", "group"},
                                   {"sort", QString::number(g)},
                                   {"required", single ? 1 : 0},
                                   {"minAmount", single ? 1 : 0},
                                   {"maxAmount", single ? 1 : 5}});
    }
    return {
        {"translates", QJsonObject{{"en_US", texts}}},
        {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "cur_rub"}}}},
        {"menu",
         QJsonObject{{"root", QJsonObject{{"id", "root"}}}, {"sections", sections}, {"elements", elements}}},
        {"modifier", QJsonObject{{PRODUCT, entries}}}};
}

// The phone with the product's menu loaded.
class Phone : public bench::PhoneStage
{
public:
    static Phone& instance()
    {
        // Left to the process's end: the theme's pictures must not outlive the application.
        static Phone* phone = new Phone;
        return *phone;
    }

    app::ModifiersPopup* open()
    {
        auto* popup = new app::ModifiersPopup(PRODUCT);
        paint();
        return popup;
    }

    static void close(app::ModifiersPopup* popup)
    {
        platform::PopUpManager::current()->removePopUp(popup, true);
        QCoreApplication::processEvents();
    }

private:
    Phone()
    {
        app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "1"}}));
        app::Place::setData(menu());
    }
};

void BM_BuildModifiersPopup(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    for (auto _ : state) {
        app::ModifiersPopup* popup = phone.open();
        state.PauseTiming();
        phone.close(popup);
        state.ResumeTiming();
    }
    state.counters["rows"] = GROUPS * OPTIONS;
}
BENCHMARK(BM_BuildModifiersPopup)->Unit(benchmark::kMillisecond);

void BM_RepriceAfterAChoice(benchmark::State& state)
{
    Phone& phone = Phone::instance();
    app::ModifiersPopup* popup = phone.open();
    // An option of the last group, which has room for it: each pass chooses it or clears it.
    auto* group = qobject_cast<app::GroupModifierFragment*>(popup->rows().last());
    platform::Check* check = group->options().first()->check();
    for (auto _ : state)
        check->setSelected(!check->isSelected());
    phone.close(popup);
}
BENCHMARK(BM_RepriceAfterAChoice)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOffscreen(argc, argv);
}
