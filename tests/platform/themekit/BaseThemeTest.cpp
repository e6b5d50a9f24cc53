#include "platform/themekit/BaseTheme.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ToolkitDefaults.h"

#include "support/OffscreenStage.h"
#include "support/TestTheme.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A theme that records the order of its steps.
class StepTheme : public BaseTheme
{
public:
    QStringList steps;

protected:
    void initializeDimensions() override
    {
        steps << "dimensions";
        BaseTheme::initializeDimensions();
    }
    void initializeFonts() override
    {
        steps << "fonts";
        BaseTheme::initializeFonts();
    }
    void initializeTextures() override
    {
        steps << "textures";
        BaseTheme::initializeTextures();
    }
    void initializeGlobals() override
    {
        steps << "globals";
        BaseTheme::initializeGlobals();
    }
    void initializeStage() override
    {
        steps << "stage";
        BaseTheme::initializeStage();
    }
    void initializeStyleProviders() override
    {
        steps << "styles";
        BaseTheme::initializeStyleProviders();
    }
};

} // namespace

TEST(BaseTheme, RunsItsSixStepsInOrderWithTheKitsSizes)
{
    testkit::OffscreenStage screen;
    StepTheme theme;
    KitColors colors;
    colors.backgroundLight = 0x123456;
    colors.primaryLight = 0xabcdef;
    theme.setColors(colors);
    theme.initialize();
    EXPECT_EQ(theme.steps, (QStringList{"dimensions", "fonts", "textures", "globals", "stage", "styles"}));
    EXPECT_EQ((QList<int>{theme.smallPadding(), theme.regularPadding(), theme.smallerControlSize(),
                          theme.controlSize(), theme.largeControlSize(), theme.headerSize()}),
              (QList<int>{10, 20, 37, 39, 50, 50}));
    EXPECT_EQ(screen.stage().color(), QColor(0x123456));
    EXPECT_EQ(theme.textFormats().disabledPrimary.color, 0xabcdefu);
    EXPECT_EQ(theme.textFormats().disabledPrimary.size, 14);

    // Shared sizes changed after the font step leave the kit's own formats as they were.
    theme.setFontSizes({11, 14, 20, 32});
    EXPECT_EQ(theme.fontSizes().extraLarge, 32);
    EXPECT_EQ(theme.textFormats().extraLargeDarkUI.size, 25);
    EXPECT_EQ(theme.textFormats().smallDarkUI.size, 10);
}

TEST(BaseTheme, DisposeGivesBackThePreviousProvidersAndSparesItsSuccessor)
{
    testkit::OffscreenStage screen;
    const StyleProviderSlot before = Label::globalStyleProvider();
    auto first = std::make_unique<testkit::TestTheme>();
    EXPECT_NE(Label::globalStyleProvider(), before);
    first->dispose();
    EXPECT_EQ(Label::globalStyleProvider(), before);

    testkit::TestTheme second;
    const TextFormat successors = ToolkitDefaults::textFormat();
    const StyleProviderSlot successorsLabels = Label::globalStyleProvider();
    first.reset();
    EXPECT_EQ(ToolkitDefaults::textFormat(), successors) << "destroying the old theme undoes nothing";
    EXPECT_EQ(Label::globalStyleProvider(), successorsLabels);
}
