/*
 * Follows a toast from sliding in, through its waiting time, to its fade, and checks that it
 * leaves the screen below usable. The fixture loads one translated key, counts taps that reach a
 * quad under the toast and records the events of toasts made through its toast() helper. Advancing
 * the hand clock runs both the animations and the closing timer. Positions are read after
 * validate() and 0.35 seconds, when the slide has settled.
 */
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"

#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/OffscreenStage.h"
#include "support/PopupTestTheme.h"
#include "support/TouchInput.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using common::Toast;
using platform::PopUpManager;

namespace {

struct Fixture
{
    Fixture()
    {
        // The vocabulary is shared static state, so it is cleared before use and again in the
        // destructor. Otherwise this translation would leak into other tests.
        common::LocaleManager::reset();
        common::LocaleManager::addVocabulary("ru_RU",
                                             QJsonObject{{"TOAST_CITY_IS_NOT_SELECTED", "Выберите город"}});
        below = screen.add(new platform::Quad(360, 640, 0xeeeeee));
        // Without a recognizer the quad would not turn touches into the TRIGGERED events counted
        // below.
        new platform::TapRecognizer(below);
        below->addEventListener(platform::Event::TRIGGERED, below, [this](platform::Event&) { ++tapsBelow; });
    }
    ~Fixture() { common::LocaleManager::reset(); }

    // Records each event as operation and screen joined by a space, for example "DESTROY toast".
    // Toasts built directly with new leave nothing in reports.
    Toast* toast(const QString& text)
    {
        auto* made = new Toast(text);
        made->addEventListener(common::CustomEvent::EVENT, made, [this](platform::Event& event) {
            reports << event.data().toMap().value("operation").toString() + " " +
                           event.data().toMap().value("screen").toString();
        });
        return made;
    }

    testkit::HandClock clock;
    testkit::PopupTestTheme theme;
    testkit::OffscreenStage screen;
    platform::Quad* below;
    int tapsBelow = 0;
    QStringList reports;
};

} // namespace

TEST(Toast, SlidesUpStaysThreeSecondsAndGoesByItself)
{
    Fixture fixture;
    Toast* toast = fixture.toast("TOAST_CITY_IS_NOT_SELECTED");
    platform::Label* bubble = toast->bubble();
    EXPECT_EQ(bubble->text(), "Выберите город") << "a key shows its translation";
    EXPECT_EQ(toast->size(), QSizeF(360, 640));
    EXPECT_EQ(PopUpManager::current()->overlayOf(toast), nullptr) << "not modal";
    fixture.screen.validate();
    EXPECT_GE(bubble->bounds().top(), 640) << "out of sight at first";
    fixture.clock.advance(0.35);
    EXPECT_EQ(bubble->bounds().bottom(), 640 - 16);
    EXPECT_EQ(bubble->bounds().center().x(), 180);
    EXPECT_EQ(toast->alpha(), 1);
    const QImage frame = fixture.screen.render();
    int white = 0;
    // The rendered frame has two pixels per stage unit, hence the factor 2. The loop walks along
    // the middle row of the bubble and counts light pixels, which come from the text.
    for (int x = int(bubble->bounds().left() * 2); x < int(bubble->bounds().right() * 2); ++x)
        white += frame.pixelColor(x, int(bubble->bounds().center().y() * 2)).lightness() > 200;
    EXPECT_GT(white, 0) << "the text is drawn over the bubble";
    const QString path = fixture.screen.savePng("toast");
    std::fprintf(stderr, "frame: %s\n", qPrintable(path));

    // The toast object covers the whole stage, 360 by 640, so this tap falls inside it but outside
    // the bubble. It must go through to the quad.
    testkit::tapAt(fixture.screen.stage(), {180, 300});
    EXPECT_EQ(fixture.tapsBelow, 1) << "the screen below still takes taps";
    testkit::tap(bubble);
    EXPECT_EQ(fixture.tapsBelow, 1) << "the bubble takes its own";

    // 0.35 + 2.6 = 2.95 seconds, just short of the three. The next 0.4 go past the limit and
    // include the fade.
    fixture.clock.advance(2.6);
    EXPECT_TRUE(fixture.reports.isEmpty());
    fixture.clock.advance(0.4);
    EXPECT_EQ(fixture.reports, QStringList{"DESTROY toast"});
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0);
}

// A text without a vocabulary entry is shown unchanged, be it a sentence with punctuation or an
// empty string.
TEST(Toast, ShowsTextsThatAreNoKeysAsTheyAre)
{
    Fixture fixture;
    for (const QString text : {"Error. Can't get account", "Заказ принят", ""})
        EXPECT_EQ(fixture.toast(text)->bubble()->text(), text);
}

TEST(Toast, ClosedByTheBackKeyItIsNotClosedAgainByItsTimer)
{
    Fixture fixture;
    fixture.toast("Заказ принят");
    fixture.clock.advance(1);
    EXPECT_TRUE(testkit::pressBack(fixture.screen.stage()));
    fixture.clock.advance(0.4);
    EXPECT_EQ(fixture.reports, QStringList{"DESTROY toast"});
    // Takes the clock to 4.4 seconds, past the moment the timer would have fired. A timer left
    // running could report DESTROY twice.
    fixture.clock.advance(3);
    EXPECT_EQ(fixture.reports, QStringList{"DESTROY toast"});
}

TEST(Toast, StaysTheSecondsItIsGiven)
{
    Fixture fixture;
    new Toast("TOAST_CITY_IS_NOT_SELECTED", Toast::SHORT);
    // Still open at 0.95 seconds, gone at 1.35.
    fixture.clock.advance(0.95);
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 1);
    fixture.clock.advance(0.4);
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0) << "gone after one second and its fade";
}

TEST(Toast, ToastsRaisedTogetherStackWithoutCoveringEachOther)
{
    Fixture fixture;
    // The short toast leaves first while the longer one stays, which frees the bottom place under
    // a toast that is still showing.
    platform::Label* first = (new Toast("Заказ принят", Toast::SHORT))->bubble();
    platform::Label* second = (new Toast("Вы вошли в приложение, и это длинный текст в две строки"))->bubble();
    fixture.screen.validate();
    fixture.clock.advance(0.35);
    EXPECT_EQ(first->bounds().bottom(), 640 - 16);
    EXPECT_LT(second->bounds().bottom(), first->bounds().top()) << "the later toast settles above";

    fixture.clock.advance(1); // the first has gone, the second still shows
    Toast* third = new Toast("Город выбран", Toast::SHORT);
    fixture.screen.validate();
    fixture.clock.advance(0.35);
    // The bottom place is free by now, yet the third toast goes above the second. Placement
    // follows the toasts still showing, not the first gap.
    EXPECT_LT(third->bubble()->bounds().bottom(), second->bounds().top())
        << "a new toast never lands on one still showing";
    fixture.clock.advance(5);
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0);
    // Once the stack is empty the next toast starts from the bottom, so no offset is carried over
    // from earlier ones.
    Toast* alone = fixture.toast("Заказ принят");
    fixture.screen.validate();
    fixture.clock.advance(0.35);
    EXPECT_EQ(alone->bubble()->bounds().bottom(), 640 - 16) << "with none left it sits at the bottom again";
}
