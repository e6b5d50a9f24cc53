/*
 * Decides which panel answers the back or menu key, and which desktop keys stand for them. Panels
 * write name and key into a shared log when their handler runs, so the log shows who took a key,
 * and the result of a key press shows whether it was taken at all. Among panels on the stage the
 * depth in the display tree decides, then the order of placing; pop-ups are asked before screens.
 * A panel without a handler for the key is passed over.
 */
#include "platform/toolkit/DeviceKeyDispatcher.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/DeviceKeyHandlers.h"
#include "platform/toolkit/PopUpManager.h"

#include "support/KeyInput.h"
#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

// A panel whose handlers write down which panel took which key.
struct Panel
{
    // The handlers copy the name but refer to the log, so the log must be declared before the
    // panels and outlive them. Without back and menu the panel has key handlers that answer
    // nothing.
    Panel(const QString& name, QStringList& log, bool back = true, bool menu = false) : object(new Control)
    {
        keys = new DeviceKeyHandlers(object);
        if (back)
            keys->setBackHandler([name, &log] { log << name + " back"; });
        if (menu)
            keys->setMenuHandler([name, &log] { log << name + " menu"; });
    }
    Control* object;
    DeviceKeyHandlers* keys;
};

} // namespace

struct KeyCase
{
    int key;
    Qt::KeyboardModifiers modifiers;
    // Empty when the key stands for no device key. The left arrow shows why modifiers matter: with
    // Alt it means back, alone it means nothing.
    std::optional<DeviceKey> expected;
};

class DeviceKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(DeviceKeys, DesktopKeysStandForTheDeviceKeys)
{
    EXPECT_EQ(deviceKeyOf(GetParam().key, GetParam().modifiers), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, DeviceKeys,
                         ::testing::Values(KeyCase{Qt::Key_Back, Qt::NoModifier, DeviceKey::Back},
                                           KeyCase{Qt::Key_Escape, Qt::NoModifier, DeviceKey::Back},
                                           KeyCase{Qt::Key_Left, Qt::AltModifier, DeviceKey::Back},
                                           KeyCase{Qt::Key_Left, Qt::NoModifier, std::nullopt},
                                           KeyCase{Qt::Key_Menu, Qt::NoModifier, DeviceKey::Menu},
                                           KeyCase{Qt::Key_F10, Qt::NoModifier, DeviceKey::Menu},
                                           KeyCase{Qt::Key_Return, Qt::NoModifier, std::nullopt}));

TEST(DeviceKeyDispatcher, TheShallowestPanelTakesTheKeyThenTheEarliestPlaced)
{
    OffscreenStage screen;
    QStringList log;
    // "drawers" gets neither handler. It is the shallowest panel together with "later", yet it
    // must not stop a key from reaching others.
    Panel drawers("drawers", log, false), screenPanel("screen", log, true, true), tab("tab", log),
        later("later", log);
    screen.add(drawers.object);
    drawers.object->addChild(screenPanel.object);
    screenPanel.object->addChild(tab.object);
    // Counted from the stage, "drawers" and "later" are at depth 1, "screen" at 2 and "tab" at 3.
    // So "later" takes back, while "screen" takes menu as the one panel that handles it.
    screen.add(later.object);

    EXPECT_TRUE(testkit::pressBack(screen.stage()));
    EXPECT_TRUE(testkit::pressMenu(screen.stage()));
    EXPECT_EQ(log, (QStringList{"later back", "screen menu"}));

    log.clear();
    later.keys->clear();
    testkit::pressKey(screen.stage(), Qt::Key_Escape);
    EXPECT_EQ(log, QStringList{"screen back"}) << "a panel without the handler passes the key on";

    log.clear();
    // Both are taken out and put back with "tab" first. They now share depth 2, so the order of
    // placing has to decide.
    screenPanel.object->removeChild(tab.object);
    drawers.object->removeChild(screenPanel.object);
    drawers.object->addChild(tab.object);
    drawers.object->addChild(screenPanel.object);
    testkit::pressBack(screen.stage());
    EXPECT_EQ(log, QStringList{"tab back"}) << "at equal depth, the one placed first";

    log.clear();
    drawers.object->removeChild(tab.object);
    drawers.object->removeChild(screenPanel.object);
    // "later" is still on the stage, but its handlers were cleared above, so it does not answer
    // either.
    EXPECT_FALSE(testkit::pressBack(screen.stage())) << "off the stage, no handler answers";
    EXPECT_TRUE(log.isEmpty());
    // These two have no parent any more that could dispose of them with the stage, so the test
    // does it.
    tab.object->dispose();
    screenPanel.object->dispose();
}

TEST(DeviceKeyDispatcher, PopUpsComeBeforeEveryScreenAndTheFirstOpenedDecides)
{
    OffscreenStage screen;
    QStringList log;
    Panel screenPanel("screen", log), quiet("busy", log, false), first("first", log), second("second", log);
    screen.add(screenPanel.object);
    PopUpManager* layer = PopUpManager::current();
    layer->addPopUp(quiet.object);
    EXPECT_TRUE(testkit::pressBack(screen.stage()));
    EXPECT_EQ(log, QStringList{"screen back"}) << "a pop-up without a back handler takes no key";

    log.clear();
    // "busy" was opened earlier but handles no back key, so the first opened pop-up that does is
    // "first", although "second" lies above it.
    layer->addPopUp(first.object);
    layer->addPopUp(second.object);
    testkit::pressBack(screen.stage());
    EXPECT_EQ(log, QStringList{"first back"});

    log.clear();
    layer->removePopUp(first.object, true);
    testkit::pressBack(screen.stage());
    EXPECT_EQ(log, QStringList{"second back"});
}
