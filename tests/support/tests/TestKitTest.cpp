/*
 * Tests the test helpers themselves: the offscreen stage, the hand-driven clock, touch input, text
 * entry and the geocode popup double. Most cases put a real object on an OffscreenStage, act on it
 * through a helper and check what the object reports. Where animation matters, a HandClock moves
 * time, so the result does not depend on the machine's speed.
 */
#include "common/controls/Input.h"
#include "common/events/CustomEvent.h"
#include "controls/popups/PopupFactories.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/LayoutGroup.h"

#include "support/GeocodePopupDouble.h"
#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(OffscreenStage, IsAPhoneStageAtTwoPixelsPerPoint)
{
    testkit::OffscreenStage screen;
    EXPECT_EQ(screen.stage().size(), QSizeF(360, 640));
    EXPECT_EQ(screen.stage().scaleFactor(), 2);
    // The picture is in pixels: 360 x 2 = 720 and 640 x 2 = 1280.
    EXPECT_EQ(screen.render().size(), QSize(720, 1280));
}

TEST(OffscreenStage, SavesWhatItShowsAsPng)
{
    QTemporaryDir folder;
    qputenv("OVL_PNG_DIR", folder.path().toUtf8());
    testkit::OffscreenStage screen;
    screen.stage().setColor(Qt::blue);
    const QString path = screen.savePng("blue");
    // Removed before the checks, so that later tests in this process do not inherit a folder that
    // is deleted when this test ends.
    qunsetenv("OVL_PNG_DIR");
    EXPECT_TRUE(path.startsWith(folder.path()));
    const QImage saved(path);
    EXPECT_EQ(saved.size(), QSize(720, 1280));
    EXPECT_EQ(saved.pixelColor(10, 10), QColor(Qt::blue));
}

TEST(HandClock, ValidatesAfterEveryFrameLikeAPaintedOne)
{
    testkit::OffscreenStage screen;
    testkit::HandClock clock;
    auto* group = screen.add(new LayoutGroup);
    auto* item = group->addChild(new DisplayObject);
    screen.validate();
    Tween::to(item, 1, {{"width", 100}});
    // Thirty frames are half of the one-second tween, so the item is about 50 wide, and the group
    // must have followed without another validate call.
    clock.advanceFrames(30);
    EXPECT_NEAR(group->width(), 50, 1) << "the group measured its grown item between frames";
}

TEST(TouchInput, TapsGoThroughTheViewToTheObject)
{
    testkit::OffscreenStage screen;
    auto* button = screen.add(new Image(testkit::solidTexture()));
    button->setPos(100, 200);
    button->setSize(80, 40);
    button->setScaleX(0.5);
    new TapRecognizer(button);
    int taps = 0;
    button->addEventListener(Event::TRIGGERED, button, [&taps](Event&) { ++taps; });
    testkit::tap(button);
    EXPECT_EQ(taps, 1);
    // The width counts at half scale: 100 + 80 x 0.5 / 2 = 120 across, and 200 + 40 / 2 = 220
    // down.
    EXPECT_EQ(testkit::centreOf(button), QPointF(120, 220)) << "the centre follows the scale";
}

TEST(TouchInput, TapOnAnObjectOffTheStageFails)
{
    DisplayObject loose;
    // The failure that tap adds is caught here and required, so this test passes only when tap
    // reports it.
    EXPECT_NONFATAL_FAILURE(testkit::tap(&loose), "not on a stage");
}

TEST(TextEntry, TypesAsAGuestIntoTheFieldItTaps)
{
    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    auto* field = screen.add(new common::Input);
    field->setWidth(300);
    field->setPos(20, 100);
    field->setPrompt(QStringLiteral("Name"));
    screen.validate();

    testkit::typeInto(field, "Ann");
    // Time stands still under the hand clock, so the prompt's float has to be played out before it
    // is checked.
    clock.advance(common::Input::FLOAT_DURATION);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_TRUE(field->isPromptFloated()) << "the tap focused the field";
    // The second call taps again and must add to the text, not replace it: Ann becomes Anna, and
    // two erasures then leave An.
    testkit::typeInto(field, "a");
    EXPECT_EQ(field->text(), "Anna");
    testkit::eraseIn(field, 2);
    EXPECT_EQ(field->text(), "An");
    testkit::retypeInto(field, "Vera");
    EXPECT_EQ(field->text(), "Vera");
    testkit::retypeInto(field, "");
    EXPECT_EQ(field->text(), "");
}

TEST(GeocodePopupDouble, AnswersWithTheChoiceThenCloses)
{
    testkit::OffscreenStage screen;
    // The double answers with the second result, so a double that simply took the first would fail
    // the item check below.
    testkit::GeocodePopupDouble::install([](const QJsonArray& results) { return results.at(1); });
    const QJsonArray results{QJsonObject{{"formatted_address", "A"}},
                             QJsonObject{{"formatted_address", "B"}}};
    platform::DisplayObject* popup =
        app::PopupFactories::open(app::Screens::POPUP_GEOCODE_MANY_RESULTS, QVariant(results));
    ASSERT_TRUE(popup);
    QList<QVariantMap> reports;
    popup->addEventListener(common::CustomEvent::EVENT, popup,
                            [&reports](Event& event) { reports.append(event.data().toMap()); });
    EXPECT_TRUE(testkit::waitUntil([&reports] { return reports.size() == 2; }));
    // Stops here on a wrong count, because the lines below index both reports.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.at(0).value("operation"), "APPLY");
    EXPECT_EQ(reports.at(0).value("screen"), "geocodeManyResultsPopup");
    EXPECT_EQ(QJsonValue::fromVariant(reports.at(0).value("item")), results.at(1));
    EXPECT_EQ(reports.at(1).value("operation"), "DESTROY");
    EXPECT_EQ(testkit::GeocodePopupDouble::openings(), QList<QJsonArray>{results});
}
