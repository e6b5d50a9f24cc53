/*
 * Builds small trees of groups, boxes and labels on an offscreen stage and checks the sizes and
 * positions their layouts give them. A test sets up its tree, validates the stage and then reads
 * the results. Changes to a layout's gap or a label's text are read after the next validation,
 * while a change to an anchor value moves the item at once. With wrapped text, width passes down
 * from the group to the label, and the label's height then passes back up.
 */
#include "platform/toolkit/LayoutGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/AnchorLayoutData.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "platform/toolkit/layouts/VerticalLayout.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A label that notes the width it was given each time it measured itself (NaN: none).
class MeasuringLabel : public Label
{
public:
    using Label::Label;
    QList<qreal> widths;

protected:
    void draw() override
    {
        // Noted before Label::draw() runs, so each entry is the width the pass started with, and
        // the length of the list is the number of passes.
        widths.append(explicitWidth());
        Label::draw();
    }
};

} // namespace

TEST(LayoutGroup, TakesTheSizeOfItsContent)
{
    OffscreenStage screen;
    auto* group = screen.add(new LayoutGroup);
    auto* first = group->addChild(testkit::box(50, 20));
    first->setPos(10, 5);
    screen.validate();
    // The extent is measured from the group's origin, so the offset counts too: 10 + 50 = 60 and 5
    // + 20 = 25.
    EXPECT_EQ(group->size(), QSizeF(60, 25)) << "without a layout: the children's extent";

    auto column = std::make_shared<VerticalLayout>();
    column->setGap(4);
    group->setLayout(column);
    group->addChild(testkit::box(30, 30));
    screen.validate();
    // The column no longer counts the first box's own offset: the width is the wider box, 50, and
    // the height 20 + 4 + 30 = 54.
    EXPECT_EQ(group->size(), QSizeF(50, 54));

    // The group shares this layout object with the test, so the new gap reaches it without another
    // setLayout(): 20 + 10 + 30 = 60.
    column->setGap(10);
    screen.validate();
    EXPECT_EQ(group->height(), 60) << "a change of the layout lays out again";

    group->setWidth(200);
    group->setHeight(100);
    screen.validate();
    EXPECT_EQ(group->size(), QSizeF(200, 100));
}

TEST(LayoutGroup, SkipsItemsOutOfLayoutAndKeepsTheSkinBehind)
{
    OffscreenStage screen;
    auto* group = screen.add(new LayoutGroup);
    group->setLayout(std::make_shared<VerticalLayout>());
    group->addChild(testkit::box(50, 20));
    auto* floating = group->addChild(testkit::box(300, 300));
    floating->setIncludeInLayout(false);
    floating->setPos(7, 7);
    // Made 1 x 1 and added last, so the checks below show that the group itself stretches the skin
    // and puts it first among the raw children.
    auto* skin = testkit::box(1, 1);
    group->setBackgroundSkin(skin);
    screen.validate();
    EXPECT_EQ(group->size(), QSizeF(50, 20));
    EXPECT_EQ(floating->pos(), QPointF(7, 7));
    EXPECT_EQ(skin->size(), group->size());
    EXPECT_EQ(group->rawChildAt(0), skin);
}

TEST(LayoutGroup, LaysOutAgainAtOnceWhenLayoutDataChanges)
{
    OffscreenStage screen;
    auto* group = screen.add(new LayoutGroup);
    group->setLayout(std::make_shared<AnchorLayout>());
    group->setSize(300, 200);
    auto* item = group->addChild(testkit::box(40, 20));
    auto data = std::make_shared<AnchorLayoutData>();
    data->setLeft(10);
    item->setLayoutData(data);
    screen.validate();
    EXPECT_EQ(item->x(), 10);

    data->setLeft(50);
    EXPECT_EQ(item->x(), 50) << "no frame needed";

    testkit::HandClock clock;
    // The tween writes to the layout data, not to the item. It runs from the current 50 to 150, so
    // half way through left is 100, and the item follows without a validation.
    Tween::to(data.get(), 1, {{"left", 150}}, {.owner = item});
    clock.advance(0.5);
    EXPECT_NEAR(item->x(), 100, 1e-6);
    clock.advance(0.5);
    EXPECT_EQ(item->x(), 150);
}

TEST(LayoutGroup, WrappedLabelInAJustifiedColumnGrowsTheColumn)
{
    OffscreenStage screen;
    auto* group = screen.add(new LayoutGroup);
    auto column = std::make_shared<VerticalLayout>();
    column->setHorizontalAlign(HorizontalAlign::Justify);
    group->setLayout(column);
    // Only the width is fixed. The height stays unset, so it follows the label both when the text
    // wraps and when it shrinks to one line.
    group->setWidth(100);
    auto* text = new Label("A long description of a pizza that needs several lines");
    text->setWordWrap(true);
    group->addChild(text);
    screen.validate();
    EXPECT_EQ(text->width(), 100);
    EXPECT_GT(text->height(), 40);
    EXPECT_EQ(group->height(), text->height());

    text->setText("Short");
    screen.validate();
    EXPECT_EQ(group->height(), text->height()) << "the column follows its item's new size";
    EXPECT_LT(group->height(), 20);
}

TEST(LayoutGroup, RowOfAWrappedColumnMeasuresTheTextOnceAtItsWidthAndTakesItsHeight)
{
    // A list card: a justified column that takes what the price beside it leaves.
    OffscreenStage screen;
    auto* row = screen.add(new LayoutGroup);
    auto across = std::make_shared<HorizontalLayout>();
    across->setGap(8);
    across->setVerticalAlign(VerticalAlign::Middle);
    row->setLayout(across);
    row->setWidth(200);
    auto* column = new LayoutGroup;
    auto down = std::make_shared<VerticalLayout>();
    down->setHorizontalAlign(HorizontalAlign::Justify);
    column->setLayout(down);
    column->setLayoutData(std::make_shared<LinearLayoutData>(100));
    auto* text = new MeasuringLabel("Courier to the back door of the house on the corner of Mill Lane");
    text->setWordWrap(true);
    column->addChild(text);
    row->addChild(column);
    auto* price = new Label("12.50");
    row->addChild(price);
    screen.validate();

    const qreal line = std::ceil(QFontMetricsF(text->textFormat().font()).height());
    // The text comes first in the row, yet its width depends on the price: a price 35 wide would
    // leave 200 - 8 - 35 = 157. The list must hold that one entry; an earlier pass without a width
    // would add a NaN, which equals nothing, and fail the comparison.
    EXPECT_EQ(text->widths, QList<qreal>{200 - 8 - price->width()}) << "shaping text is dear";
    EXPECT_GT(text->height(), 2 * line);
    EXPECT_EQ(row->height(), text->height()) << "the row is as tall as the wrapped text";
}

TEST(LayoutGroup, CardOfAnchoredLabelsMeasuresAroundItsWrappedText)
{
    OffscreenStage screen;
    screen.stage().setColor(QColor(0xeeeeee));
    auto* card = screen.add(new LayoutGroup);
    card->setLayout(std::make_shared<AnchorLayout>());
    card->setPos(16, 16);
    card->setWidth(328);
    auto* skin = new Image(testkit::solidTexture());
    card->setBackgroundSkin(skin);
    card->setDropShadow(DropShadow{.distance = 2, .alpha = 0.3, .blur = 1});

    TextFormat titleFormat;
    titleFormat.size = 20;
    titleFormat.bold = true;
    auto* title = new Label("Margherita");
    title->setTextFormat(titleFormat);
    // The offsets run top, right, bottom, left. Left and right together fix the width at 328 - 16
    // - 16 = 296, and NONE leaves the bottom free.
    title->setLayoutData(std::make_shared<AnchorLayoutData>(16, 16, AnchorLayoutData::NONE, 16));
    card->addChild(title);

    auto* text =
        new Label("Tomato sauce, mozzarella and fresh basil on a thin crust, baked in a stone oven.");
    text->setWordWrap(true);
    auto textData = std::make_shared<AnchorLayoutData>(8, 16, 16, 16);
    // The top offset of 8 now counts from the title's lower edge instead of the card's top. The
    // bottom offset of 16 is what makes the card end below this text.
    textData->setTopAnchorDisplayObject(title);
    text->setLayoutData(textData);
    card->addChild(text);

    TextFormat priceFormat;
    priceFormat.color = 0xd32f2f;
    auto* price = new Label("12.50");
    price->setTextFormat(priceFormat);
    // Anchored at the top and right only, so the price keeps its own width and ends at 328 - 16 =
    // 312.
    price->setLayoutData(std::make_shared<AnchorLayoutData>(16, 16));
    card->addChild(price);
    screen.validate();
    screen.savePng("layout-card");

    EXPECT_EQ(title->width(), 296);
    EXPECT_EQ(text->y(), 16 + title->height() + 8);
    // Dividing by 1.5 scales the height of the title, set at size 20, down to roughly one line of
    // the description.
    EXPECT_GT(text->height(), 2 * title->height() / 1.5) << "the description wraps";
    EXPECT_EQ(card->height(), text->y() + text->height() + 16);
    EXPECT_EQ(price->x() + price->width(), 328 - 16);
    EXPECT_EQ(skin->size(), card->size());
}
