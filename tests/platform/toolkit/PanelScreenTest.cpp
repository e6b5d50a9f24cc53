/*
 * Checks how a PanelScreen builds its header and content from a style, a header factory and a
 * title, and when it answers the device's back key. The first test sets everything up before the
 * panel joins the stage and looks at the result after one validation. The second follows a single
 * panel on and off the stage.
 */
#include "platform/toolkit/PanelScreen.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/StyleNameFunctionStyleProvider.h"

#include "support/KeyInput.h"
#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PanelScreen, MakesTheHeaderItsStyleNamesAndPutsItsChildrenUnderIt)
{
    testkit::OffscreenStage screen;
    auto* panel = new PanelScreen;
    // What a screen style does: it names the header the screen's own way.
    auto styles = std::make_shared<StyleNameFunctionStyleProvider>();
    styles->setDefaultStyleFunction<PanelScreen>([](PanelScreen* p) {
        p->setCustomHeaderStyleName(QStringLiteral("style-appbar"));
        p->setVerticalScrollPolicy(ScrollPolicy::Off);
    });
    panel->setStyleProvider(styles);
    panel->setHeaderFactory([] {
        auto* header = new Header;
        header->setStyleProvider(nullptr);
        header->setHeight(50);
        return header;
    });
    panel->setTitle(QStringLiteral("Cart"));
    panel->setSize(360, 640);
    auto* content = new Image;
    // Far taller than the room under the header, so a scroll range of 0 below can only come from
    // the policy the style sets.
    content->setSize(360, 2000);
    panel->addChild(content);
    screen.add(panel);
    screen.validate();

    ASSERT_TRUE(panel->header());
    EXPECT_EQ(panel->header()->styleNames(), QStringList{"style-appbar"});
    EXPECT_EQ(panel->header()->title(), "Cart");
    EXPECT_EQ(panel->header()->width(), 360);
    // The header is not counted: the panel's child list speaks for its content.
    EXPECT_EQ(panel->numChildren(), 1);
    EXPECT_EQ(content->parentObject()->parentObject(), panel->content()) << "inside the content";
    // The header takes the top 50 points, which leaves 640 - 50 = 590.
    EXPECT_EQ(panel->content()->bounds(), QRectF(0, 50, 360, 590));
    EXPECT_EQ(panel->content()->maxVerticalScrollPosition(), 0) << "scrolling off";
}

TEST(PanelScreen, TakesTheBackKeyOnlyWhileOnTheStage)
{
    testkit::OffscreenStage screen;
    auto* panel = new PanelScreen;
    int backs = 0;
    panel->setBackButtonHandler([&backs] { ++backs; });
    // The panel has its handler but no stage yet, so the key press goes unanswered.
    EXPECT_FALSE(testkit::pressBack(screen.stage()));
    screen.add(panel);
    EXPECT_TRUE(testkit::pressBack(screen.stage()));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(testkit::pressMenu(screen.stage())) << "no menu handler";
    panel->removeFromParent();
    EXPECT_FALSE(testkit::pressBack(screen.stage()));
    EXPECT_EQ(backs, 1);
    // Leaving the stage does not dispose the panel, so the test does it.
    panel->dispose();
}
