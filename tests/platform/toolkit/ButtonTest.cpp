/*
 * Drives buttons, toggles, toggle groups and check boxes with simulated touches and compares
 * states, events and boxes. Controls are stripped of their style provider before they reach the
 * stage, so sizes and gaps come from what a test sets. Layout is read after validate(), while
 * touches change state and send events at once. A recorder attached after the set-up keeps the
 * events in order, so its counts leave out whatever the set-up sent.
 */
#include "platform/engine/Image.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/ToggleGroup.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// The image has two pixels per point and the texture is given the scale 2, so picture(20) is 40 x
// 40 pixels and measures 20 x 20 points.
Texture picture(qreal points)
{
    QImage image(int(points * 2), int(points * 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return Texture::fromImage(image, 2);
}

// To be called before the control is added to a stage, because styles are applied on arrival
// there. It returns the concrete type, so it can wrap a constructor call inside add().
template <class T> T* unstyled(T* control)
{
    control->setStyleProvider(nullptr);
    return control;
}

// Counts the events of one type that an object sends, in order of arrival with others.
struct Recorder
{
    // The listeners keep a pointer to this recorder, so it has to stay at the address where it was
    // built.
    Recorder(EventDispatcher* source, std::initializer_list<QString> types)
    {
        for (const QString& type : types)
            source->addEventListener(type, &context, [this, type](Event&) { events.append(type); });
    }
    // Handed over as the context of the listeners. Being a QObject it cannot be copied, which also
    // keeps the recorder from being copied away from the pointer its listeners hold.
    QObject context;
    QStringList events;
};

} // namespace

TEST(Button, TapTriggersButADragThatLeavesItDoesNot)
{
    OffscreenStage screen;
    auto* button = screen.add(unstyled(new Button(QStringLiteral("Go"))));
    button->setSize(100, 40);
    screen.validate();
    Recorder record(button, {Event::TRIGGERED});

    testkit::press(screen.stage(), QPointF(50, 20));
    EXPECT_EQ(button->currentState(), ControlState::Down);
    // The button ends at x 100, so 200 is well outside. The state changes during the move, before
    // the finger is lifted.
    testkit::move(screen.stage(), QPointF(200, 20));
    EXPECT_EQ(button->currentState(), ControlState::Up) << "rolled out";
    testkit::release(screen.stage(), QPointF(200, 20));
    EXPECT_TRUE(record.events.isEmpty());

    testkit::tap(button);
    EXPECT_EQ(record.events, QStringList{Event::TRIGGERED});

    button->setEnabled(false);
    testkit::tap(button);
    EXPECT_EQ(record.events.size(), 1) << "a disabled button is never triggered";
    EXPECT_EQ(button->currentState(), ControlState::Disabled);
}

TEST(Button, PlacesIconAndLabelByPositionAndGap)
{
    // With the widest gap, icon and label go to opposite ends. The icon stands at the left
    // padding, 10, or at 200 - 10 - 20 = 170 on the right, centred vertically at (40 - 20) / 2 =
    // 10. On top it is centred at (200 - 20) / 2 = 90 and starts at y 0, as no vertical padding is
    // set.
    const struct
    {
        Button::IconPosition position;
        qreal gap;
        QPointF icon;    // expected top left of the 20x20 icon
        bool labelRight; // label right of (or below) the icon
    } cases[] = {
        {Button::IconPosition::Left, Button::GAP_WIDEST, {10, 10}, true},
        {Button::IconPosition::Right, Button::GAP_WIDEST, {170, 10}, false},
        {Button::IconPosition::Top, Button::GAP_WIDEST, {90, 0}, true},
    };
    for (const auto& c : cases) {
        OffscreenStage screen;
        auto* button = screen.add(unstyled(new Button(QStringLiteral("Label"))));
        button->setDefaultIcon(new Image(picture(20)));
        button->setIconPosition(c.position);
        button->setGap(c.gap);
        button->setMinGap(10);
        button->setPaddingLeft(10);
        button->setPaddingRight(10);
        button->setSize(200, c.position == Button::IconPosition::Top ? 60 : 40);
        screen.validate();
        const QRectF icon = button->defaultIcon()->bounds();
        const QRectF label = button->labelRenderer()->bounds();
        EXPECT_EQ(icon.topLeft(), c.icon) << int(c.position);
        if (c.position == Button::IconPosition::Top) {
            EXPECT_EQ(label.bottom(), 60) << "pushed to the bottom edge";
            EXPECT_NEAR(label.center().x(), 100, 1);
        } else if (c.labelRight) {
            EXPECT_EQ(label.right(), 190) << "pushed to the right padding";
        } else {
            EXPECT_EQ(label.left(), 10);
        }
    }
}

TEST(Button, MeasuresItsContentAtLeastAsLargeAsItsSkin)
{
    OffscreenStage screen;
    auto* skin = new Image(picture(10));
    skin->setSize(39, 40);
    auto* button = screen.add(unstyled(new Button));
    button->setDefaultSkin(skin);
    button->setDefaultIcon(new Image(picture(20)));
    button->setHasLabelTextRenderer(false);
    // The icon counts with its scaled size, 20 * 0.5 = 10 points. That is less than the 39 x 40
    // skin, so the skin decides the size and the icon stands at ((39 - 10) / 2, (40 - 10) / 2) =
    // (14.5, 15).
    button->setIconScale(0.5);
    screen.validate();
    EXPECT_EQ(button->size(), QSizeF(39, 40));
    EXPECT_FALSE(button->labelRenderer()) << "icon only";
    EXPECT_EQ(button->defaultIcon()->bounds(), QRectF(14.5, 15, 10, 10)) << "scaled icon, centred";

    button->setPadding(20);
    screen.validate();
    // Now the content wins: 10 points of icon plus 20 of padding on both sides make 50, more than
    // the skin in both directions.
    EXPECT_EQ(button->size(), QSizeF(50, 50));
}

TEST(ToggleButton, TapSendsTriggeredThenChangeAndCodeCanSelectQuietly)
{
    OffscreenStage screen;
    auto* toggle = screen.add(unstyled(new ToggleButton(QStringLiteral("On"))));
    toggle->setSize(80, 40);
    screen.validate();
    Recorder record(toggle, {Event::TRIGGERED, Event::CHANGE});

    testkit::tap(toggle);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(record.events, (QStringList{Event::TRIGGERED, Event::CHANGE}));
    EXPECT_EQ(toggle->currentState(), ControlState::UpAndSelected);

    toggle->setSelectedQuietly(false);
    EXPECT_FALSE(toggle->isSelected());
    // The toggle is already off after the quiet call, so this sets the value it has and must send
    // nothing.
    toggle->setSelected(false);
    EXPECT_EQ(record.events.size(), 2) << "neither a quiet nor an unchanged selection is told";
}

TEST(ToggleGroup, KeepsExactlyOneSelectedStartingWithTheFirst)
{
    OffscreenStage screen;
    ToggleGroup group;
    QList<ToggleButton*> items;
    for (int i = 0; i < 3; ++i) {
        auto* item = screen.add(unstyled(new ToggleButton(QString::number(i))));
        item->setSize(60, 40);
        // Items 60 wide at steps of 70 leave 10 points between them, so a tap in the middle of one
        // cannot hit its neighbour.
        item->setPos(70 * i, 0);
        group.addItem(item);
        items.append(item);
    }
    screen.validate();
    // Attached after the items are in, so the selection of the first item is not among the
    // recorded changes.
    Recorder record(&group, {Event::CHANGE});
    EXPECT_EQ(group.selectedIndex(), 0);

    testkit::tap(items[2]);
    EXPECT_EQ(group.selectedIndex(), 2);
    EXPECT_FALSE(items[0]->isSelected());
    testkit::tap(items[2]);
    EXPECT_TRUE(items[2]->isSelected()) << "a tap on the selected item keeps it";
    items[2]->setSelected(false);
    EXPECT_TRUE(items[2]->isSelected()) << "a required selection cannot be turned off";
    items[1]->setSelected(true);
    EXPECT_EQ(group.selectedIndex(), 1);
    // The two changes are 0 to 2 and 2 to 1. Neither the repeated tap nor the refused deselection
    // counts as a change.
    EXPECT_EQ(record.events.size(), 2);

    // Without the requirement, a tap on the selected item turns it off, and the index -1 stands
    // for no selection.
    group.setSelectionRequired(false);
    testkit::tap(items[1]);
    EXPECT_EQ(group.selectedIndex(), -1);
}

TEST(Check, TakesTouchesOnItsMinimumTouchArea)
{
    OffscreenStage screen;
    auto* check = screen.add(unstyled(new Check));
    check->setDefaultIcon(new Image(picture(20)));
    // A 40 point area centred on the 20 point box at 100 runs from 90 to 130 both ways, so a tap
    // at 92 hits and one at x 85 misses. Had the second tap hit, it would have turned the check
    // off again.
    check->setMinTouchSize(QSizeF(40, 40));
    check->setPos(100, 100);
    screen.validate();
    ASSERT_EQ(check->size(), QSizeF(20, 20));

    testkit::tapAt(screen.stage(), QPointF(92, 92));
    EXPECT_TRUE(check->isSelected()) << "10 points outside its box, inside the touch area";
    testkit::tapAt(screen.stage(), QPointF(85, 110));
    EXPECT_TRUE(check->isSelected()) << "outside the touch area";
}
