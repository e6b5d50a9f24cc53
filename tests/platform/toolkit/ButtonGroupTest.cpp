/*
 * Checks how a row or column of buttons is built from a list of entries, laid out and wired to
 * taps. Style names, entries and sizes go in first, and validate() then makes and places the
 * buttons, so bounds and counts are read after it. A tap on a button comes back as an event of the
 * group that carries the entry behind that button. Expected boxes are worked out from width,
 * padding and gap.
 */
#include "platform/toolkit/ButtonGroup.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The id equals the position in the list, so the id in a reported entry tells which button was
// tapped.
QVariantList entries(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QVariantMap{{"label", QStringLiteral("B%1").arg(i)}, {"id", i}});
    return list;
}

} // namespace

TEST(ButtonGroup, NamesEveryButtonAndTheLastOneOfSeveralApart)
{
    // The last button's style name applies from two buttons on; a lone button counts as an
    // ordinary one and stays "gray".
    const struct
    {
        int count;
        QStringList names;
    } cases[] = {
        {3, {"gray", "gray", "primary"}},
        {2, {"gray", "primary"}},
        {1, {"gray"}},
    };
    for (const auto& c : cases) {
        testkit::OffscreenStage screen;
        auto* group = screen.add(new ButtonGroup);
        group->setCustomButtonStyleName(QStringLiteral("gray"));
        group->setCustomLastButtonStyleName(QStringLiteral("primary"));
        group->setDataProvider(entries(c.count));
        screen.validate();
        QStringList names;
        for (int i = 0; i < group->numButtons(); ++i)
            names.append(group->buttonAt(i)->styleNames());
        EXPECT_EQ(names, c.names) << c.count;
    }
}

TEST(ButtonGroup, ButtonsFollowTheEntriesAndReportTheTappedOne)
{
    testkit::OffscreenStage screen;
    auto* group = screen.add(new ButtonGroup);
    group->setDirection(Qt::Horizontal);
    group->setDistributeButtonSizes(true);
    group->setGap(16);
    group->setPadding(16);
    // Padding and gap leave 360 - 2 * 16 - 16 = 312 points, or 156 for each of two buttons. The
    // second starts at 16 + 156 + 16 = 188, and the height is 72 - 2 * 16 = 40.
    group->setSize(360, 72);
    group->setDataProvider(entries(2));
    screen.validate();
    ASSERT_EQ(group->numButtons(), 2);
    EXPECT_EQ(group->buttonAt(0)->label(), "B0");
    EXPECT_EQ(group->buttonAt(0)->styleNames(), QStringList{ButtonGroup::DEFAULT_CHILD_STYLE_NAME_BUTTON});
    EXPECT_EQ(group->buttonAt(0)->bounds(), QRectF(16, 16, 156, 40));
    EXPECT_EQ(group->buttonAt(1)->bounds(), QRectF(188, 16, 156, 40));

    QVariant reported;
    group->addEventListener(Event::TRIGGERED, group, [&reported](Event& event) { reported = event.data(); });
    testkit::tap(group->buttonAt(1));
    EXPECT_EQ(reported.toMap().value("id"), 1);

    group->setDataProvider(entries(3));
    screen.validate();
    EXPECT_EQ(group->numButtons(), 3);
    // Counting the raw children catches buttons of the former entries that stayed in the display
    // list although numButtons() no longer counts them.
    EXPECT_EQ(group->numRawChildren(), 3) << "the old buttons are gone";
}

TEST(ButtonGroup, ARowTooWideStandsAsAColumnWhenAsked)
{
    const struct
    {
        qreal width;
        bool stacks;
        bool column;
    } cases[] = {
        {600, true, false},  // the row fits
        {200, true, true},   // each button on a line of its own, at the right
        {200, false, false}, // a row still, past its box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " stacks " << c.stacks);
        testkit::OffscreenStage screen;
        auto* group = screen.add(new ButtonGroup);
        group->setDirection(Qt::Horizontal);
        group->setHorizontalAlign(HorizontalAlign::Right);
        group->setPaddings(QMarginsF(16, 8, 16, 8));
        group->setStacksWhenCrowded(c.stacks);
        // The height is left unset, so the group measures it. That is what lets the column case
        // expect the last button's bottom plus the lower padding of 8.
        group->setWidth(c.width);
        QVariantList labels;
        for (const char* label : {"Cancel the order", "Try once more", "Pay in cash"})
            labels.append(QVariantMap{{"label", label}});
        group->setDataProvider(labels);
        screen.validate();
        ASSERT_EQ(group->numButtons(), 3);
        const QRectF first = group->buttonAt(0)->bounds(), last = group->buttonAt(2)->bounds();
        EXPECT_EQ(first.top() < last.top(), c.column);
        // Holds for row and column alike: 584 at width 600 and 184 at width 200. The row that does
        // not fit therefore runs out of its box on the left.
        EXPECT_EQ(last.right(), c.width - 16) << "the last button at the right";
        if (c.column) {
            EXPECT_EQ(first.right(), c.width - 16);
            EXPECT_EQ(group->buttonAt(1)->bounds().top(), first.bottom()) << "in order, no gap";
            EXPECT_EQ(group->height(), last.bottom() + 8);
        }
    }
}
