#include "platform/engine/StageView.h"
#include "platform/engine/KeyboardEvent.h"
#include "platform/engine/Stage.h"

#include "support/OffscreenStage.h"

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
        QApplication::sendEvent(&screen.view(), &press);
    }
    EXPECT_EQ(keys, (QList<int>{Qt::Key_Escape, Qt::Key_Back, Qt::Key_F10}));
}
