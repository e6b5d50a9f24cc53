/*
 * Checks the strip of presents on the home page by rewriting the menu data and reading back the
 * tiles built from it. presents() sets which presents exist and what they cost, strip() then
 * builds a strip from that menu, and shown() turns its tiles into short texts. The menu has to be
 * loaded before the strip is made. Taps are checked through the events that the kit collects.
 */
#include "controls/fragments/MainHomePresentsFragment.h"

#include "../HomeFixture.h"
#include "common/events/CustomEvent.h"
#include "controls/renderers/MainHomePresentRenderer.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "support/TouchInput.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::MainHomePresentRenderer;
using app::MainHomePresentsFragment;

class MainHomePresentsFragmentTest : public HomeFixture
{
protected:
    // The presents of the menu become these ids at these prices.
    void presents(const QList<std::pair<QString, QJsonValue>>& priced)
    {
        // toObject() gives a copy, so an edited level must be inserted back into its parent: entry
        // into elements, elements into menu, menu into data. Leaving out one insert would lose the
        // change silently.
        loadMenu("home-a", [priced](QJsonObject& data) {
            QJsonObject menu = data["menu"].toObject();
            QJsonObject elements = menu["elements"].toObject();
            QJsonArray ids;
            for (const auto& [id, points] : priced) {
                // Starting from the existing entry keeps its other fields, such as those behind
                // the tile's name; the price alone is replaced.
                QJsonObject entry = elements[id].toObject();
                entry.insert("lPrice", points);
                elements.insert(id, entry);
                ids.append(id);
            }
            menu.insert("elements", elements);
            menu.insert("presents", QJsonObject{{"elementsAsArray", ids}});
            data.insert("menu", menu);
        });
    }

    MainHomePresentsFragment* strip()
    {
        auto* made = kit->show(new MainHomePresentsFragment(328));
        made->setData({{"title", "Gifts"}});
        kit->stage.validate();
        return made;
    }

    // One text per active tile, name and price together as in "Lemonade 300", so a single
    // comparison covers choice, order and price format.
    static QStringList shown(MainHomePresentsFragment* strip)
    {
        QStringList tiles;
        for (int i = 0; i < strip->tiles()->activeRendererCount(); ++i) {
            auto* tile = qobject_cast<MainHomePresentRenderer*>(strip->tiles()->rendererAt(i));
            tiles.append(tile->nameLabel()->text() + " " + tile->priceLabel()->text());
        }
        return tiles;
    }
};

TEST_F(MainHomePresentsFragmentTest, TheTwoDearestPresentsInTheOnePresentsOrder)
{
    struct Row
    {
        const char* what;
        QList<std::pair<QString, QJsonValue>> priced;
        QStringList tiles;
    };
    // With prices 100, 300 and 200 the two dearest stay, dearest first. As text "200" would sort
    // above "1000", so the second row fails if prices are compared as strings. In the third row
    // 906 and 905 both cost 500 and 906 is listed first, so it leads.
    const QList<Row> table{
        {"three prices", {{"901", 100}, {"902", 300}, {"903", 200}}, {"Lemonade 300", "Tiramisu 200"}},
        {"prices compare as numbers",
         {{"903", "200"}, {"904", "1000"}},
         {"Small pizza 1000", "Tiramisu 200"}},
        {"equal prices keep the data's order",
         {{"906", 500}, {"901", 100}, {"905", 500}},
         {"Branded cap 500", "Branded mug 500"}},
        {"a fraction reads with two decimals", {{"901", 12.5}}, {"Cookie 12.50"}},
        {"none", {}, {}},
    };
    for (const Row& row : table) {
        presents(row.priced);
        MainHomePresentsFragment* made = strip();
        EXPECT_EQ(shown(made), row.tiles) << row.what;
        EXPECT_EQ(made->title()->text(), "Gifts") << row.what;
        EXPECT_EQ(made->button()->label(), "ALL GIFTS") << row.what;
        // The next row loads another menu and shows a new strip on the same kit, so the old one
        // has to go first.
        made->dispose();
    }
}

TEST_F(MainHomePresentsFragmentTest, TilesOpenTheirPresentAtItsPlaceAndTheButtonTheCatalogue)
{
    presents({{"901", 100}, {"902", 300}, {"903", 200}});
    MainHomePresentsFragment* made = strip();
    // Two square tiles share the width left after 24 of spacing: (328 - 24) / 2 = 152, which makes
    // the list 152 + 16 = 168 high.
    const qreal side = (328 - 24) / 2.0;
    EXPECT_EQ(made->tiles()->rendererAt(1)->size(), QSizeF(side, side));
    EXPECT_EQ(made->tiles()->height(), side + 16);

    testkit::tap(made->tiles()->rendererAt(1));
    testkit::tap(made->button());
    ASSERT_EQ(kit->events.size(), 2);
    // The index is the place in the strip, not in the menu: 903 is third in the menu data but
    // second dearest, so it reports 1.
    EXPECT_EQ(kit->events.at(0),
              (QVariantMap{{"operation", "PRESENT"}, {"item", QVariantMap{{"id", "903"}, {"index", 1}}}}));
    EXPECT_EQ(kit->events.at(1), (QVariantMap{{"operation", "PRESENTS"}}));
    made->dispose();

    presents({{"902", 300}});
    made = strip();
    testkit::tap(made->tiles()->rendererAt(0));
    // The events of the first strip are still in the kit, so this tap is the third.
    ASSERT_EQ(kit->events.size(), 3);
    EXPECT_EQ(kit->events.last().value("item"), (QVariantMap{{"id", "902"}, {"index", 0}}));
}

} // namespace
