/*
 * Builds the home page's grid of menu sections and checks tile sizes, order, names and the event a
 * tap sends. A test loads the menu, in some cases with an edit to its data or settings, then makes
 * the grid, which commits its data and validates the stage before any tile is read. The menu must
 * be loaded first because the tiles and the title are taken from it.
 */
#include "controls/fragments/MainHomeMenuFragment.h"

#include "../HomeFixture.h"
#include "common/utils/Device.h"
#include "controls/renderers/MainCategoryRenderer.h"
#include "controls/renderers/MenuCategoryRenderer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "support/TouchInput.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

using app::MainCategoryRenderer;
using app::MainHomeMenuFragment;

class MainHomeMenuFragmentTest : public HomeFixture
{
protected:
    // The grid as the home page makes it on a stage that wide.
    MainHomeMenuFragment* grid(qreal stageWidth)
    {
        auto* made = kit->show(new MainHomeMenuFragment(stageWidth - 32));
        made->commitData();
        kit->stage.validate();
        return made;
    }

    static MainCategoryRenderer* tile(MainHomeMenuFragment* grid, int index)
    {
        // The cast gives null for a missing or different renderer, and callers use the result
        // directly, so the index must belong to an active tile.
        return qobject_cast<MainCategoryRenderer*>(grid->grid()->rendererAt(index));
    }
};

TEST_F(MainHomeMenuFragmentTest, TwoSquareTilesARowWithTheSectionsInOrder)
{
    loadMenu();
    struct Row
    {
        qreal stage;
        qreal side;
    };
    // Two tiles share the width with three gaps of 8: (328 - 24) / 2 = 152. For a stage of 411 it
    // is (379 - 24) / 2 = 177.5, rounded down to 177.
    for (const Row& row : {Row{360, 152}, Row{411, 177}}) {
        MainHomeMenuFragment* made = grid(row.stage);
        EXPECT_EQ(MainHomeMenuFragment::tileSide(row.stage - 32), row.side);
        // An ASSERT, since the loop below uses five tiles without checking them.
        ASSERT_EQ(made->grid()->activeRendererCount(), 5) << row.stage;
        QList<QPointF> places;
        QStringList names;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(tile(made, i)->size(), QSizeF(row.side, row.side)) << row.stage;
            places.append(tile(made, i)->pos());
            names.append(tile(made, i)->nameLabel()->text());
        }
        // The pitch is a tile and its gap, 160 on the narrow stage, so the fifth tile lies at 8,
        // 328 and three rows take 8 + 3 x 160 = 488.
        const qreal pitch = row.side + 8;
        EXPECT_EQ(places,
                  (QList<QPointF>{
                      {8, 8}, {8 + pitch, 8}, {8, 8 + pitch}, {8 + pitch, 8 + pitch}, {8, 8 + 2 * pitch}}))
            << "three rows, the fifth alone at the left";
        EXPECT_EQ(names.mid(0, 4), (QStringList{"Pizza", "Pasta", "Salads", "Desserts"}));
        EXPECT_EQ(made->title()->text(), "Menu");
        EXPECT_EQ(made->grid()->height(), 8 + 3 * pitch)
            << "the grid does not scroll: it is as high as its tiles";
        made->dispose();
    }
}

TEST_F(MainHomeMenuFragmentTest, ARootOfProductsGivesTheTitleOverAnEmptyGrid)
{
    loadMenu("home-a", [](QJsonObject& data) {
        QJsonObject menu = data["menu"].toObject();
        // The new root lists product ids and no sections, so nothing is left to make a tile of.
        menu.insert("root", QJsonObject{{"id", "root"}, {"elementsAsArray", QJsonArray{"101", "201"}}});
        data.insert("menu", menu);
    });
    MainHomeMenuFragment* made = grid(360);
    EXPECT_EQ(made->title()->text(), "Menu");
    EXPECT_EQ(made->grid()->activeRendererCount(), 0);
}

TEST_F(MainHomeMenuFragmentTest, TheSectionTypeSetsTheNames)
{
    struct Row
    {
        const char* type;
        bool named;
        bool wraps;
    };
    // The plain image type hides the name, image_text2 wraps it, and an unknown type behaves like
    // image_text1 with its single line.
    for (const Row& row : {Row{"image", false, false}, Row{"image_text1", true, false},
                           Row{"image_text2", true, true}, Row{"other", true, false}}) {
        loadMenu("home-a", setting("MODE_PERSONAL_SECTION_TYPE", row.type));
        MainHomeMenuFragment* made = grid(360);
        // The fifth section has a long name.
        platform::Label* name = tile(made, 4)->nameLabel();
        EXPECT_EQ(name->isVisible(), row.named) << row.type;
        EXPECT_EQ(name->wordWrap(), row.wraps) << row.type;
        if (row.wraps) {
            EXPECT_GT(name->height(), 30) << row.type << ": more than one line";
            // The 16 added to the label's height must still fit the band, so even a long wrapped
            // name stays within the limit.
            EXPECT_LE(name->height() + 16, app::MenuCategoryRenderer::WRAPPED_BAND_MAX_HEIGHT) << row.type;
        } else if (row.named) {
            EXPECT_LT(name->height(), 30) << row.type << ": one line";
        }
        made->dispose();
    }
}

TEST_F(MainHomeMenuFragmentTest, ATapOnATileOpensItsSection)
{
    loadMenu();
    MainHomeMenuFragment* made = grid(360);
    QVariantMap sent;
    made->addEventListener(platform::Event::TRIGGERED, made,
                           [&sent](platform::Event& event) { sent = event.data().toMap(); });
    // Index 2 is the third section, the one labelled Salads. The event carries the section's data,
    // so its name is the raw key sec_salads and not the translated label.
    testkit::tap(tile(made, 2));
    EXPECT_EQ(sent.value("operation"), "open");
    const QVariantMap item = sent.value("item").toMap();
    EXPECT_EQ(item.value("id"), "30");
    EXPECT_EQ(item.value("name"), "sec_salads");
    EXPECT_EQ(item.value("ELEMENT_TYPE"), 1);
}

} // namespace
