#include "platform/themekit/Ripples.h"
#include "platform/engine/DropShadowEffect.h"
#include "platform/themekit/RippleClip.h"
#include "platform/themekit/RippleEffect.h"
#include "platform/toolkit/Button.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::HandClock;
using testkit::OffscreenStage;

namespace {

// Past the end of an animation, beyond the rounding of the frame steps.
constexpr double EPSILON = 1e-3;

Texture ripplePicture()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return Texture::fromImage(image, 2);
}

RippleClip* rippleOf(const Control* control)
{
    for (DisplayObject* child : control->rawChildren())
        if (auto* clip = qobject_cast<RippleClip*>(child))
            return clip;
    return nullptr;
}

class RipplesTest : public ::testing::Test
{
protected:
    RipplesTest()
    {
        const Texture picture = ripplePicture();
        ripples.setPictures({picture, picture, picture, picture});
        button = screen.add(new Button(QStringLiteral("Go")));
        button->setStyleProvider(nullptr);
        button->setSize(100, 40);
        screen.validate();
    }

    HandClock clock;
    OffscreenStage screen;
    Ripples ripples;
    Button* button;
};

} // namespace

TEST_F(RipplesTest, EachKindClipsItsRippleByItsRule)
{
    const struct
    {
        RippleKind kind;
        QRectF clip; // bounds of the clip shape
        bool circle;
    } cases[] = {
        {RippleKind::Button, {2, 1, 96, 36}, false},
        {RippleKind::ActionButton, {32, 1, 36, 36}, true},
        {RippleKind::HeaderIcon, {-25, -55, 150, 150}, true},
        {RippleKind::ListItem, {0, 0, 100, 40}, false},
        {RippleKind::PrimaryQuiet, {1, 1.5, 98, 38}, false},
        {RippleKind::Tab, {0, 2, 100, 38}, false},
        {RippleKind::Toggle, {}, false},
    };
    for (const auto& c : cases) {
        RippleEffect effect(button, c.kind, &ripples);
        RippleClip clip;
        effect.shapeClip(&clip);
        EXPECT_EQ(clip.clipPath().boundingRect(), c.clip) << int(c.kind);
        EXPECT_EQ(clip.clipsChildren(), c.kind != RippleKind::Toggle) << int(c.kind);
        if (c.circle) {
            EXPECT_FALSE(clip.clipPath().contains(c.clip.topLeft() + QPointF(1, 1))) << "a circle, not a box";
        }
    }
}

TEST_F(RipplesTest, GrowsFromATouchFadesAfterItAndGoesBackToThePool)
{
    ripples.attach(button, RippleKind::ListItem);
    testkit::press(screen.stage(), QPointF(10, 20));
    RippleClip* clip = rippleOf(button);
    ASSERT_TRUE(clip);
    clock.advance(Ripples::GROW_DURATION);
    DisplayObject* image = clip->rawChildAt(0);
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->width(), 2 * QLineF(10, 20, 100, 0).length(), 0.01) << "reaches the farthest corner";
    EXPECT_NEAR(image->x() + image->width() / 2, 10, 0.01);

    testkit::release(screen.stage(), QPointF(10, 20));
    clock.advance(Ripples::FADE_DURATION + EPSILON);
    EXPECT_FALSE(rippleOf(button));
    EXPECT_EQ(ripples.pooledCount(), 1);
}

TEST_F(RipplesTest, ADisabledControlShowsNoRipple)
{
    ripples.attach(button, RippleKind::Button);
    button->setEnabled(false);
    testkit::press(screen.stage(), QPointF(50, 20));
    clock.advance(0.3);
    EXPECT_FALSE(rippleOf(button));
    EXPECT_FALSE(button->dropShadowEffect());
}

TEST_F(RipplesTest, TheButtonRippleGrowsAShadowWhileHeld)
{
    ripples.attach(button, RippleKind::Button);
    testkit::press(screen.stage(), QPointF(50, 20));
    clock.advance(Ripples::GROW_DURATION);
    ASSERT_TRUE(button->dropShadowEffect());
    EXPECT_NEAR(button->dropShadowEffect()->distance(), Ripples::PRESSED_SHADOW, 1e-6);
    EXPECT_NEAR(button->dropShadowEffect()->blur(), Ripples::PRESSED_SHADOW, 1e-6);

    testkit::release(screen.stage(), QPointF(50, 20));
    clock.advance(Ripples::FADE_DURATION / 2);
    ASSERT_TRUE(button->dropShadowEffect());
    EXPECT_LT(button->dropShadowEffect()->distance(), Ripples::PRESSED_SHADOW);
    clock.advance(Ripples::FADE_DURATION / 2 + EPSILON);
    EXPECT_FALSE(button->dropShadowEffect()) << "gone once it has shrunk";
}

TEST_F(RipplesTest, AMissingPictureDrawsNothingAndDoesNotFail)
{
    ripples.setPictures({});
    ripples.attach(button, RippleKind::ListItem);
    testkit::tap(button);
    clock.advance(1);
    EXPECT_FALSE(rippleOf(button));
}
