/*
 * Drives the rating popup with taps, drags and the back key, then compares the stars shown, the
 * width of their fill and the operations recorded by the kit. Popups come from open(), along()
 * turns a share of the bar's width into a stage point, and isOpen() asks the stage's popup
 * manager. Animation time belongs to a hand clock, so a closing shows up only after the test has
 * advanced it.
 */
#include "controls/popups/RateAppPopup.h"

#include "../ShellScreenKit.h"
#include "controls/components/RatingBar.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

namespace {

using app::RateAppPopup;
using app::RatingBar;

class RateAppPopupTest : public ::testing::Test
{
protected:
    // Advances 0.35 s so that callers find the popup past its opening.
    RateAppPopup* open()
    {
        auto* popup = new RateAppPopup;
        kit.hear(popup);
        clock.advance(0.35);
        return popup;
    }

    // The stage point at that fraction of the bar's width, halfway down.
    static QPointF along(const RatingBar* bar, qreal fraction)
    {
        return bar->mapToScene(QPointF(bar->width() * fraction, bar->height() / 2));
    }

    // Only looks the pointer up, so it can be asked about a popup that has already closed; a stage
    // without a manager counts as closed.
    bool isOpen(const RateAppPopup* popup)
    {
        platform::PopUpManager* layer = platform::PopUpManager::forStage(&kit.stage.stage());
        return layer && layer->popUpsOf<RateAppPopup>().contains(popup);
    }

    // The built-in texts give the title in Russian only.
    ShellScreenKit kit{QStringLiteral("ru_RU")};
    testkit::HandClock clock;
};

TEST(RatingBarTest, AFractionOfTheWidthGivesItsStars)
{
    // Positions round up to the next fifth: 0.2 stays one star, 0.21 becomes two. Outside the bar
    // the ends hold, so -0.3 still gives 0.2 and 1.4 gives 1.
    const struct
    {
        qreal at;
        qreal fraction;
    } cases[] = {{-0.3, 0.2}, {0, 0.2},   {0.2, 0.2}, {0.21, 0.4}, {0.6, 0.6},
                 {0.61, 0.8}, {0.8, 0.8}, {0.81, 1},  {1.4, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RatingBar::quantise(c.at), c.fraction) << c.at;
}

TEST_F(RateAppPopupTest, WhereTheStarsAreTouchedDecidesTheRatingAndItsReport)
{
    // 0.58 of the width is 2.9 stars and rounds up to 3; 0.63 is 3.15 and gives 4, the first
    // rating reported as positive.
    const struct
    {
        qreal at;
        int stars;
        QString report;
    } cases[] = {
        {0.1, 1, "RATING_NEGATIVE"},  {0.5, 3, "RATING_NEGATIVE"},  {0.58, 3, "RATING_NEGATIVE"},
        {0.63, 4, "RATING_POSITIVE"}, {0.78, 4, "RATING_POSITIVE"}, {0.83, 5, "RATING_POSITIVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The kit outlives the loop's popups, so earlier rows' reports would otherwise be counted
        // here.
        kit.events.clear();
        RateAppPopup* popup = open();
        RatingBar* bar = popup->ratingBar();
        ASSERT_GT(bar->width(), 0);
        testkit::tapAt(kit.stage.stage(), along(bar, c.at));
        EXPECT_EQ(bar->value(), c.stars);
        EXPECT_NEAR(bar->fill()->width(), bar->width() * c.stars / 5.0 - 2 * RatingBar::INSET, 0.01);
        EXPECT_EQ(kit.operations(), QStringList{c.report});
        clock.advance(0.35);
        EXPECT_FALSE(isOpen(popup)) << "a tap on the stars closes it";
        EXPECT_EQ(kit.operations(), QStringList{c.report}) << "and nothing is reported on closing";
    }
}

TEST_F(RateAppPopupTest, ADragShowsTheRatingLiveAndEndsWhereItIsLifted)
{
    RateAppPopup* popup = open();
    RatingBar* bar = popup->ratingBar();
    EXPECT_EQ(bar->value(), 0);
    // No stars leaves a sliver of one INSET; the width formula of a rated bar would be negative at
    // zero.
    EXPECT_EQ(bar->fill()->width(), RatingBar::INSET) << "untouched";
    EXPECT_EQ(popup->titleLabel()->text(), "Оцените наше приложение");
    kit.stage.savePng("rate-app-popup");

    testkit::press(kit.stage.stage(), along(bar, 0.95));
    EXPECT_EQ(bar->value(), 5);
    testkit::move(kit.stage.stage(), along(bar, 0.5));
    EXPECT_EQ(bar->value(), 3);
    testkit::move(kit.stage.stage(), along(bar, 0.01));
    testkit::release(kit.stage.stage(), along(bar, 0.01));
    // The drag passed five stars, yet the single report is negative: only the lifted position
    // counts.
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(kit.operations(), QStringList{"RATING_NEGATIVE"});
}

TEST_F(RateAppPopupTest, TheOverlayAndTheBackKeyCloseItWithoutAReport)
{
    RateAppPopup* popup = open();
    testkit::tapAt(kit.stage.stage(), QPointF(4, 4));
    clock.advance(0.35);
    EXPECT_FALSE(isOpen(popup));

    // Events are not cleared in between, so the last check covers both ways of closing.
    popup = open();
    EXPECT_TRUE(testkit::pressBack(kit.stage.stage()));
    clock.advance(0.35);
    EXPECT_FALSE(isOpen(popup));
    EXPECT_TRUE(kit.operations().isEmpty());
}

} // namespace
