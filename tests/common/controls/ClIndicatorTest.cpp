/*
 * Builds a ClIndicator from a small atlas and checks which frames its MovieClip takes, in what
 * order, and how it moves with the clock. The clip starts on construction, keeps running while
 * hidden and leaves the clock when the indicator is disposed.
 */
#include "common/controls/ClIndicator.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/MovieClip.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using namespace platform;
using common::ClIndicator;

namespace {

// Frames of one colour each, named so that plain text order differs from numeric order.
TextureAtlas loaderAtlas()
{
    // Three cells of 8 pixels side by side. At texture scale 2 each one measures 4 by 4, the size
    // expected of the indicator.
    QImage picture(24, 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const QByteArray xml = R"(<TextureAtlas>
        <SubTexture name="loader_2" x="0" y="0" width="8" height="8"/>
        <SubTexture name="loader_10" x="8" y="0" width="8" height="8"/>
        <SubTexture name="loader_1" x="16" y="0" width="8" height="8"/>
        <SubTexture name="other" x="0" y="0" width="8" height="8"/></TextureAtlas>)";
    return TextureAtlas(Texture::fromImage(picture, 2), xml);
}

} // namespace

TEST(ClIndicator, LoopsItsFramesInNameOrderFromTheMomentItIsBuilt)
{
    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    const TextureAtlas atlas = loaderAtlas();
    auto* indicator = new ClIndicator(atlas, QStringLiteral("loader_"), 0xbd2e21, 17);
    indicator->setVisible(false);
    screen.add(indicator);
    screen.validate();

    MovieClip* clip = indicator->animation();
    ASSERT_EQ(clip->numFrames(), 3);
    // Text order gives loader_1, loader_10, loader_2, so loader_10 is second. "other" lacks the
    // prefix and is left out, which makes three frames.
    EXPECT_TRUE(clip->frames().at(1) == atlas.texture("loader_10"));
    EXPECT_EQ(clip->color(), 0xbd2e21u);
    EXPECT_EQ(indicator->size(), QSizeF(4, 4));
    // At 17 frames a second this is the middle of the third frame, away from rounding at its
    // edges. One frame more is 3.5, which wraps to frame 0.
    clock.advance(2.5 / 17);
    EXPECT_EQ(clip->currentFrame(), 2) << "runs while hidden";
    clock.advance(1.0 / 17);
    EXPECT_EQ(clip->currentFrame(), 0) << "loops";

    indicator->dispose();
    EXPECT_FALSE(clip->isOnClock());
}
