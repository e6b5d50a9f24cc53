/*
 * Taps the plus and minus buttons of a ClStepper and checks the amount, the label, the change
 * events and the layout. A step that would cross a bound is refused whole and not cut short, yet
 * the tap still sends a change event. Amounts set from code are shown as they are, without an
 * event and without being forced into the bounds.
 */
#include "common/controls/ClStepper.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using common::ClStepper;

namespace {

// The icons the theme gives the stepper.
struct StepperIcons
{
    // The textures are static and shared by all steppers, so they are set before one is built and
    // emptied again when this object goes.
    StepperIcons()
    {
        QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::white);
        ClStepper::minusTexture() = ClStepper::plusTexture() = platform::Texture::fromImage(icon, 2);
    }
    ~StepperIcons() { ClStepper::minusTexture() = ClStepper::plusTexture() = platform::Texture(); }
};

} // namespace

TEST(ClStepper, StepsOnlyWithinItsBoundsAndTellsEveryTap)
{
    // With amount 9, step 2 and maximum 10, a plus would give 11, so the amount stays 9 and does
    // not become 10. With amount 12 above that maximum, plus is refused but minus gives 11,
    // although 11 is still too high. The last row runs 3, 4, 5, 4, 5, 6.
    const struct
    {
        const char* name;
        int amount, min, max, step;
        // When false, setMaxAmount() is not called at all, which leaves the stepper with its own
        // starting maximum.
        bool setMax;
        const char* taps; // '-' minus, '+' plus
        int shown;
    } cases[] = {
        {"minimum = maximum = amount: nothing moves", 5, 5, 5, 1, true, "+-+", 5},
        {"a step past the maximum is not taken", 9, 0, 10, 2, true, "+", 9},
        {"a step past the minimum is not taken", 1, 0, 10, 2, true, "-", 1},
        {"a fresh stepper does not add before its maximum is set", 0, 0, 0, 1, false, "++", 0},
        {"an amount above the maximum shows; plus stays, minus steps down", 12, 0, 10, 1, true, "+-", 11},
        {"steps both ways", 3, 1, 99, 1, true, "++-++", 6},
    };
    // Declared outside the loop, so the icons outlive each stage and stepper made in it.
    const StepperIcons icons;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::OffscreenStage screen;
        auto* stepper = new ClStepper;
        stepper->setAmount(c.amount);
        stepper->setMinAmount(c.min);
        if (c.setMax)
            stepper->setMaxAmount(c.max);
        stepper->setStep(c.step);
        stepper->setHeight(40);
        screen.add(stepper);
        screen.validate();
        // Counting starts after the setters have run, so only taps are expected here.
        int changes = 0;
        stepper->addEventListener(platform::Event::CHANGE, stepper,
                                  [&changes](platform::Event&) { ++changes; });
        EXPECT_EQ(stepper->amountLabel()->text(), QString::number(c.amount))
            << "shown as set, telling nothing";
        for (const char* tap = c.taps; *tap; ++tap)
            testkit::tap(*tap == '-' ? stepper->leftButton() : stepper->rightButton());
        EXPECT_EQ(stepper->amount(), c.shown);
        EXPECT_EQ(stepper->amountLabel()->text(), QString::number(c.shown));
        // One event for each tap, refused or not: "+-+" gives 3 while the amount stays at 5.
        EXPECT_EQ(changes, int(strlen(c.taps)));
        EXPECT_EQ(stepper->leftButton()->height(), 40);
    }
}

TEST(ClStepper, ButtonsShareTheWidthTheAmountLeaves)
{
    const StepperIcons icons;
    testkit::OffscreenStage screen;
    auto* stepper = screen.add(new ClStepper);
    stepper->setAmount(-3);
    stepper->setSize(120, 40);
    screen.validate();
    EXPECT_EQ(stepper->amountLabel()->text(), "-3");
    // The label width depends on the font, so it is read and not assumed. If it were 20, each
    // button would be (120 - 20) / 2 = 50 wide and the right one would start at 70.
    const qreal label = stepper->amountLabel()->width();
    EXPECT_LE(label, ClStepper::LABEL_MAX_WIDTH);
    EXPECT_EQ(stepper->leftButton()->width(), (120 - label) / 2);
    EXPECT_EQ(stepper->rightButton()->width(), (120 - label) / 2);
    EXPECT_EQ(stepper->rightButton()->x(), 120 - stepper->rightButton()->width());
}
