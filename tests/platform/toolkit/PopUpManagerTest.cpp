/*
 * Checks the layer that holds a stage's pop-ups: where it puts them, which touches their overlays
 * stop, in what order it lists them and when it tells of changes. A test makes an OffscreenStage
 * first and then asks for the current layer, to which it adds dialogs and notes. Some tests lay a
 * tap-counting button beneath, so a touch that gets through can be seen. Several taps go to (20,
 * 20), a point outside the centred dialogs.
 */
#include "platform/toolkit/PopUpManager.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/ToolkitDefaults.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A type apart from Note, so that the lookups by type have something to tell apart. Q_OBJECT in a
// source file needs the moc include at the end.
class Dialog : public Control
{
    Q_OBJECT
public:
    Dialog(qreal width, qreal height) { setSize(width, height); }
};

class Note : public Control
{
    Q_OBJECT
};

// A button that fills the stage beneath the pop-ups and counts its taps.
struct ButtonBelow
{
    // The listener keeps a pointer to this object, so it must stay where it was made while the
    // button can still be tapped.
    explicit ButtonBelow(OffscreenStage& screen)
    {
        button = screen.add(new Quad(360, 640, 0xeeeeee));
        new TapRecognizer(button);
        button->addEventListener(Event::TRIGGERED, button, [this](Event&) { ++taps; });
    }
    Quad* button;
    int taps = 0;
};

} // namespace

TEST(PopUpManager, AModalPopUpLiesCentredOverAnOverlayThatSwallowsTouches)
{
    OffscreenStage screen;
    ButtonBelow below(screen);
    PopUpManager* layer = PopUpManager::current();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(PopUpManager::forStage(&screen.stage()), layer) << "one layer per stage";

    auto* dialog = new Dialog(200, 100);
    layer->addPopUp(dialog);
    DisplayObject* overlay = layer->overlayOf(dialog);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->size(), QSizeF(360, 640));
    EXPECT_EQ(layer->childIndex(overlay) + 1, layer->childIndex(dialog)) << "directly beneath its pop-up";
    // Centred on the 360 x 640 stage: (360 - 200) / 2 = 80 and (640 - 100) / 2 = 270.
    EXPECT_EQ(dialog->pos(), QPointF(80, 270));
    testkit::tapAt(screen.stage(), {20, 20});
    EXPECT_EQ(below.taps, 0) << "the overlay swallows the tap";

    // The new position is expected without a validation in between, so the layer has to centre
    // again as soon as the size changes.
    dialog->setSize(300, 200);
    EXPECT_EQ(dialog->pos(), QPointF(30, 220)) << "centred again after a resize";
    screen.stage().setSize(400, 700);
    EXPECT_EQ(overlay->size(), QSizeF(400, 700));
    // The dialog is 300 x 200 by now: (400 - 300) / 2 = 50 and (700 - 200) / 2 = 250.
    EXPECT_EQ(dialog->pos(), QPointF(50, 250));

    layer->removePopUp(dialog);
    EXPECT_EQ(layer->popUpCount(), 0);
    EXPECT_TRUE(overlay->isDisposed()) << "the overlay leaves with its pop-up";
    EXPECT_FALSE(dialog->isDisposed());
    testkit::tapAt(screen.stage(), {20, 20});
    EXPECT_EQ(below.taps, 1);
    // Removing the dialog took it off the layer but left it alive, so the test disposes it.
    dialog->dispose();
}

TEST(PopUpManager, ATapOnTheOverlayIsToldToItsPopUpOnly)
{
    OffscreenStage screen;
    ButtonBelow below(screen);
    auto* lower = new Dialog(300, 300);
    auto* upper = new Dialog(200, 100);
    // Covers the whole dialog, so a tap on it meets the pop-up and not the overlay beneath.
    upper->addChild(new Quad(200, 100, 0xffffff));
    int lowerNotices = 0, upperNotices = 0;
    lower->addEventListener(PopUpManager::OVERLAY_TRIGGERED, lower, [&](Event&) { ++lowerNotices; });
    upper->addEventListener(PopUpManager::OVERLAY_TRIGGERED, upper, [&](Event&) { ++upperNotices; });
    PopUpManager::current()->addPopUp(lower);
    PopUpManager::current()->addPopUp(upper);

    testkit::tap(upper);
    EXPECT_EQ(upperNotices, 0) << "a tap on the pop-up itself";
    testkit::tapAt(screen.stage(), {20, 20});
    EXPECT_EQ(upperNotices, 1);
    EXPECT_EQ(lowerNotices, 0) << "the upper overlay covers the lower one";
    EXPECT_EQ(below.taps, 0);

    PopUpManager::current()->removePopUp(upper, true);
    // With the upper pop-up and its overlay gone, the same point now meets the lower one's
    // overlay.
    testkit::tapAt(screen.stage(), {20, 20});
    EXPECT_EQ(lowerNotices, 1);
    PopUpManager::current()->removePopUp(lower, true);
}

TEST(PopUpManager, APopUpThatIsNotModalLetsTouchesThrough)
{
    OffscreenStage screen;
    ButtonBelow below(screen);
    auto* note = new Note;
    note->setSize(100, 40);
    // The two flags stand for modal and centred, in that order; both are on when left out, as for
    // the dialogs above.
    PopUpManager::current()->addPopUp(note, false, false);
    EXPECT_EQ(PopUpManager::current()->overlayOf(note), nullptr);
    EXPECT_EQ(note->pos(), QPointF(0, 0)) << "not centred";
    // The point lies within the note's own 100 x 40 box at the origin. The note has no child to
    // take the touch, so the button gets it.
    testkit::tapAt(screen.stage(), {20, 20});
    EXPECT_EQ(below.taps, 1);
}

TEST(PopUpManager, KeepsTheOpenPopUpsInOrderAndKnowsTheTopLevelOnes)
{
    OffscreenStage screen;
    PopUpManager* layer = PopUpManager::current();
    auto* toast = layer->addPopUp(new Note, false, false);
    auto* first = layer->addPopUp(new Dialog(100, 100));
    auto* laterToast = layer->addPopUp(new Note, false, false);
    EXPECT_EQ(layer->popUps(), (QList<DisplayObject*>{toast, first, laterToast}));
    EXPECT_EQ(layer->popUpCount(), 3);
    // A pop-up is top level when no modal one was added after it. That leaves out the first toast
    // but keeps the dialog, which has just a toast above it.
    EXPECT_FALSE(layer->isTopLevelPopUp(toast)) << "a modal pop-up came after it";
    EXPECT_TRUE(layer->isTopLevelPopUp(first)) << "a later pop-up that is not modal does not count";
    EXPECT_TRUE(layer->isTopLevelPopUp(laterToast));
    Note outsider;
    EXPECT_FALSE(layer->isTopLevelPopUp(&outsider)) << "not a pop-up at all";
    EXPECT_EQ(layer->findPopUp<Dialog>(), first);
    EXPECT_EQ(layer->popUpsOf<Note>(),
              (QList<Note*>{static_cast<Note*>(toast), static_cast<Note*>(laterToast)}));

    DisplayObject* overlay = layer->overlayOf(first);
    // Disposed directly and not through the layer, which must notice by itself and clear away the
    // overlay too.
    first->dispose();
    EXPECT_EQ(layer->popUps(), (QList<DisplayObject*>{toast, laterToast}))
        << "a disposed pop-up leaves the list";
    EXPECT_TRUE(overlay->isDisposed());
    // The modal pop-up that came after this toast is gone, so it counts as top level again.
    EXPECT_TRUE(layer->isTopLevelPopUp(toast));
}

TEST(PopUpManager, TellsOfEachPopUpThatComesOrGoesOnceTheListHoldsIt)
{
    OffscreenStage screen;
    PopUpManager* layer = PopUpManager::current();
    QList<int> counts;
    // Reads the count while the signal is being sent, so the numbers show that the list was
    // already up to date: 1 after the first pop-up, 2 after the second.
    QObject::connect(layer, &PopUpManager::popUpsChanged, [&] { counts.append(layer->popUpCount()); });

    auto* dialog = layer->addPopUp(new Dialog(10, 10));
    auto* note = layer->addPopUp(new Note, false, false);
    layer->addPopUp(note);
    EXPECT_EQ(counts, (QList<int>{1, 2})) << "a pop-up already open is no news";
    layer->removePopUp(note, true);
    dialog->dispose();
    EXPECT_EQ(counts, (QList<int>{1, 2, 1, 0})) << "removed, or gone some other way";
    // The dialog left the list when it was disposed, so removing it now must send no fifth signal.
    layer->removePopUp(dialog);
    EXPECT_EQ(counts.size(), 4);
}

TEST(PopUpManager, OverlaysComeFromThePopUpOrTheDefaultFactory)
{
    OffscreenStage screen;
    PopUpManager* layer = PopUpManager::current();
    Quad* own = nullptr;
    auto* dialog =
        layer->addPopUp(new Dialog(10, 10), true, true, [&own] { return own = new Quad(1, 1, 0); });
    EXPECT_EQ(layer->overlayOf(dialog), own);

    int made = 0;
    // The default factory is shared by the whole program and here refers to a local counter, so it
    // has to be reset before the test ends.
    ToolkitDefaults::popUpOverlayFactory() = [&made] {
        ++made;
        return new Quad(1, 1, 0x222222);
    };
    auto* plain = layer->addPopUp(new Dialog(10, 10));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(static_cast<Quad*>(layer->overlayOf(plain))->color(), 0x222222u);
    ToolkitDefaults::reset();
}

TEST(PopUpManager, TheLayerStaysAboveWhatIsAddedToTheStageLater)
{
    OffscreenStage screen;
    PopUpManager* layer = PopUpManager::current();
    layer->addPopUp(new Dialog(10, 10));
    auto* drawers = screen.add(new Quad(360, 640, 0x123456));
    // Adding to the stage does not raise the layer by itself, so the new quad lies above it for
    // now. The next pop-up brings the layer back to the top.
    EXPECT_LT(screen.stage().childIndex(layer), screen.stage().childIndex(drawers));
    layer->addPopUp(new Dialog(10, 10));
    EXPECT_EQ(screen.stage().childIndex(layer), screen.stage().numChildren() - 1);
}

#include "PopUpManagerTest.moc"
