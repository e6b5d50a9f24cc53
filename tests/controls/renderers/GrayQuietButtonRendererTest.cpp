/*
 * Puts one quiet button on an offscreen stage and checks the item it shows, its pressed background
 * and its trigger count. Row feeds raw touches by finger number, which lets a test interleave two
 * fingers, while a hand clock runs the fade of the background. The link variant has a test of its
 * own, with whole taps only.
 */
#include "controls/renderers/GrayQuietButtonRenderer.h"
#include "controls/renderers/GrayQuietLinkButtonRenderer.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using app::GrayQuietButtonRenderer;

namespace {

// The renderer covers x 0 to 300 and y 100 to 140, so touches at y 120 hit it and those at y 300
// miss.
struct Row
{
    Row()
    {
        renderer = screen.add(new GrayQuietButtonRenderer);
        renderer->setSize(300, 40);
        renderer->setPos(0, 100);
        QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        icon = Texture::fromImage(picture, 2);
        renderer->setData(QVariantMap{{"label", "Main street 1"}, {"icon", QVariant::fromValue(icon)}});
        screen.validate();
        renderer->addEventListener(Event::TRIGGERED, renderer, [this](Event&) { ++taps; });
    }
    qreal pressed() const { return renderer->backgroundSkin()->alpha(); }
    void touch(int finger, TouchPhase phase, const QPointF& at)
    {
        screen.stage().touches().process(finger, phase, at);
    }

    // Declared before the screen, so the clock is in place when the stage is built and is
    // destroyed after it.
    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    GrayQuietButtonRenderer* renderer;
    Texture icon;
    int taps = 0;
};

} // namespace

TEST(GrayQuietButtonRenderer, ShowsItsItemWithThePrimaryTintAndKeepsItForAnEmptyOne)
{
    Row row;
    EXPECT_EQ(row.renderer->title()->text(), "Main street 1");
    EXPECT_TRUE(row.renderer->icon()->texture() == row.icon);
    EXPECT_EQ(row.renderer->icon()->color(), app::AppTheme::color(app::ColorName::primary));
    EXPECT_EQ(row.renderer->title()->x(), 40);

    // An empty item must leave the last one standing; validating first gives a pending change its
    // chance to show.
    row.renderer->setData(QVariant());
    row.screen.validate();
    EXPECT_EQ(row.renderer->title()->text(), "Main street 1");
}

TEST(GrayQuietButtonRenderer, FollowsOneTouchForItsPressedBackground)
{
    Row row;
    EXPECT_EQ(row.pressed(), 0);
    row.touch(1, TouchPhase::Began, QPointF(150, 120));
    row.clock.advance(0.3);
    EXPECT_EQ(row.pressed(), 1);

    row.touch(2, TouchPhase::Began, QPointF(100, 120));
    row.touch(2, TouchPhase::Ended, QPointF(100, 120));
    row.clock.advance(0.3);
    EXPECT_EQ(row.pressed(), 1) << "a second finger neither restarts nor ends the press";

    // The finger leaves the row before lifting: the background must fade without a trigger.
    row.touch(1, TouchPhase::Moved, QPointF(150, 300));
    row.touch(1, TouchPhase::Ended, QPointF(150, 300));
    row.clock.advance(0.3);
    EXPECT_EQ(row.pressed(), 0) << "released elsewhere, it still fades out";
    EXPECT_EQ(row.taps, 0) << "the followed finger did not end on the row";

    // A full tap still works afterwards, so the lifted finger is no longer being followed.
    testkit::tap(row.renderer);
    EXPECT_EQ(row.taps, 1);
}

TEST(GrayQuietLinkButtonRenderer, ShowsItsLabelAtTheLeftEdgeAndTriggersOnATap)
{
    testkit::OffscreenStage screen;
    auto* renderer = screen.add(new app::GrayQuietLinkButtonRenderer);
    // Only the width is set, since the height has to come from the label.
    renderer->setWidth(300);
    renderer->setData(QVariantMap{{"label", "site.example"}});
    screen.validate();
    EXPECT_EQ(renderer->title()->text(), "site.example");
    EXPECT_EQ(renderer->title()->x(), 0);
    EXPECT_GT(renderer->height(), 0) << "the label gives it its height";
    int taps = 0;
    renderer->addEventListener(Event::TRIGGERED, renderer, [&taps](Event&) { ++taps; });
    testkit::tap(renderer);
    EXPECT_EQ(taps, 1);
}
