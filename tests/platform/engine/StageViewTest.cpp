/*
 * Shows stages in widgets and checks what comes through the view: the stage's size and scale,
 * keys, quick presses and the final pixels. Input goes in through the view or the test helpers and
 * is observed by listeners on the stage or its objects. Pending Qt events are processed after a
 * view is shown, before anything is measured.
 */
#include "platform/engine/StageView.h"
#include "platform/engine/Image.h"
#include "platform/engine/KeyboardEvent.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TapRecognizer.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TouchInput.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace platform;

TEST(StageView, FitsTheStageAndKeepsPixelsPerPoint)
{
    Stage stage;
    StageView view(&stage);
    view.resize(540, 1280);
    view.show();
    QCoreApplication::processEvents();
    // The stage keeps its own 360 x 640 points here. 540 / 360 = 1.5 and 1280 / 640 = 2, and the
    // smaller ratio keeps all of it in view.
    EXPECT_EQ(stage.size(), QSizeF(360, 640));
    EXPECT_DOUBLE_EQ(stage.scaleFactor(), 1.5) << "the narrower side decides";

    view.setStageFollowsView(true);
    EXPECT_EQ(stage.size(), QSizeF(540, 1280));
    EXPECT_DOUBLE_EQ(stage.scaleFactor(), 1);
}

TEST(StageView, KeysReachTheStage)
{
    testkit::OffscreenStage screen;
    QList<int> keys;
    screen.stage().addEventListener(Event::KEY_DOWN, &screen.stage(), [&keys](Event& event) {
        keys << static_cast<KeyboardEvent&>(event).key();
    });
    for (int key : {Qt::Key_Escape, Qt::Key_Back, Qt::Key_F10}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and the list is
        // complete when it is compared.
        QApplication::sendEvent(&screen.view(), &press);
    }
    EXPECT_EQ(keys, (QList<int>{Qt::Key_Escape, Qt::Key_Back, Qt::Key_F10}));
}

TEST(StageView, EveryPressOfQuickTapsStartsATouch)
{
    testkit::OffscreenStage screen;
    auto* button = screen.add(new Image(testkit::solidTexture()));
    button->setSize(48, 48);
    button->setPos(100, 100);
    new TapRecognizer(button);
    int taps = 0;
    button->addEventListener(Event::TRIGGERED, button, [&taps](Event&) { ++taps; });
    // Qt reports the second of two quick presses as a double click, so a view that handled plain
    // presses alone would lose taps from a count of 2 on.
    for (const int count : {1, 2, 3, 4}) {
        taps = 0;
        testkit::quickTaps(screen.stage(), QPointF(124, 124), count);
        EXPECT_EQ(taps, count) << "the second of two quick presses comes as a double click";
    }
}

TEST(StageView, WhatTheFrameHeldBeforeNeverShowsThroughTheStage)
{
    // An opaque stage colour is the frame's only fill; one that lets light through shows the
    // view's own background under it, never the frame's old pixels.
    for (const QColor colour : {QColor(Qt::blue), QColor(0, 0, 255, 128)}) {
        for (const bool colourFirst : {true, false}) {
            SCOPED_TRACE(colour.alpha());
            SCOPED_TRACE(colourFirst ? "coloured before the view" : "coloured after the view");
            Stage stage(QSizeF(40, 40));
            if (colourFirst)
                stage.setColor(colour);
            StageView view(&stage);
            view.resize(40, 40);
            view.show();
            QCoreApplication::processEvents();
            // Set only after the first events are handled, so the view must follow a colour change
            // while it is shown.
            if (!colourFirst)
                stage.setColor(colour);
            auto frameOver = [&view](const QColor& old) {
                QImage frame(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
                frame.fill(old);
                view.viewport()->render(&frame);
                return frame;
            };
            // The same view is rendered over two different old contents; a pixel that differs
            // between them has let the frame show through.
            const QImage overRed = frameOver(Qt::red);
            const QImage overGreen = frameOver(Qt::green);
            ASSERT_EQ(overRed.size(), QSize(40, 40));
            int showing = 0;
            for (int y = 0; y < overRed.height(); ++y) {
                for (int x = 0; x < overRed.width(); ++x)
                    showing += overRed.pixel(x, y) != overGreen.pixel(x, y);
            }
            EXPECT_EQ(showing, 0);
            // A translucent colour is mixed with the view's background, so only the opaque one has
            // a value known here.
            if (colour.alpha() == 255) {
                EXPECT_EQ(overRed.pixelColor(20, 20), colour);
            }
        }
    }
}
