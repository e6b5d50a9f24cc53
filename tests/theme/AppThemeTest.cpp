/*
 * Tests AppTheme in two layers. The first group works on the static colour table and version
 * alone: it fills them through setColors() and setVersion() and reads colours back as HTML text or
 * as numbers. The second builds real themes on an off-screen stage, from the built-in data or from
 * a bundle, and checks what construction, a swap and dispose() do to labels, kit colours, Assets
 * and the tab underline. The table and version are shared by the whole process, so the fixture
 * resets them after each test.
 */
#include "theme/AppTheme.h"

#include "common/controls/Input.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ToolkitDefaults.h"
#include "theme/AppJson.h"
#include "theme/Assets.h"
#include "theme/BuiltInAssets.h"
#include "theme/ColorName.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"

#include "DownloadedTheme.h"
#include "support/OffscreenStage.h"

#include <QJsonArray>

#include <array>
#include <memory>

#include <gtest/gtest.h>

using app::AppTheme;
using app::ColorName;

namespace {

// Base of both groups of tests. What a test writes to AppTheme's static state would otherwise
// still be there for the next one, and the expectations on built-in values would depend on the
// order of the tests.
class AppThemeTest : public ::testing::Test
{
protected:
    // Runs after the test body has ended, so a theme held there in a local variable is already
    // destroyed when the table is reset.
    void TearDown() override { AppTheme::reset(); }
};

} // namespace

TEST_F(AppThemeTest, StartsWithTheBuiltInColoursAndVersion)
{
    EXPECT_EQ(AppTheme::colors(), app::AppJson::data().value("colors").toObject());
    EXPECT_EQ(AppTheme::version(), 38);
}

TEST_F(AppThemeTest, ColorForHtml)
{
    // One key for each shape of value. A leading 0x turns into # once, so 0x0x1234 keeps its
    // second prefix, the case of the digits stays as written, and text without the prefix passes
    // through. Lists, JSON numbers and missing keys give an empty string.
    AppTheme::setColors({{"plain", "0xAbCdEf"},
                         {"twice", "0x0x1234"},
                         {"unprefixed", "#123456"},
                         {"list", QJsonArray({"0x111111", "0x222222"})},
                         {"number", 12398113}});
    struct Row
    {
        const char* key;
        const char* html;
    };
    const Row table[] = {
        {"plain", "#AbCdEf"}, {"twice", "#0x1234"}, {"unprefixed", "#123456"},
        {"list", ""},         {"number", ""},       {"missing", ""},
    };
    for (const Row& row : table)
        EXPECT_EQ(AppTheme::getColorForHtml(row.key), row.html) << row.key;
}

TEST_F(AppThemeTest, BuiltInColoursForHtml)
{
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::primary), "#bd2e21");
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::statusbar), "#000000");
    // The same empty answer that ColorForHtml expects for a key that is missing or does not hold a
    // string.
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::worktime), "");
}

TEST_F(AppThemeTest, AThemeReplacesTheTableWhole)
{
    // The new table has a single key. That primary then reads as empty shows that setColors()
    // replaces the table and does not merge into it.
    AppTheme::setColors({{"color_price", "0x0a0b0c"}});
    AppTheme::setVersion(100);
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::price), "#0a0b0c");
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::primary), "");
    EXPECT_EQ(AppTheme::version(), 100);

    // One call brings back both the colours and the version.
    AppTheme::reset();
    EXPECT_EQ(AppTheme::getColorForHtml(ColorName::primary), "#bd2e21");
    EXPECT_EQ(AppTheme::version(), 38);
}

TEST_F(AppThemeTest, ColoursAsNumbers)
{
    // Strings are read as decimal, or as hex after 0x or 0X: 0xbd2e21 is 189 * 65536 + 11809 =
    // 12398113. Hex digits without that prefix, a web colour, a word, an empty string and a JSON
    // number all read as 0. Since 0 is also black, a caller cannot tell a bad value from a black
    // one.
    AppTheme::setColors({{"hex", "0xbd2e21"},
                         {"upper", "0XBD2E21"},
                         {"decimal", "12398113"},
                         {"bare", "bd2e21"},
                         {"web", "#bd2e21"},
                         {"empty", ""},
                         {"word", "red"},
                         {"number", 12398113},
                         {"list", QJsonArray({"0x111111", "oops"})}});
    struct Row
    {
        const char* key;
        quint32 color;
    };
    const Row table[] = {
        {"hex", 12398113}, {"upper", 12398113}, {"decimal", 12398113}, {"bare", 0}, {"web", 0},
        {"empty", 0},      {"word", 0},         {"number", 0},         {"list", 0}, {"missing", 0},
    };
    for (const Row& row : table)
        EXPECT_EQ(AppTheme::color(row.key), row.color) << row.key;
    // Lists are read through the overload with an index, and a plain string is not treated as a
    // list of one.
    EXPECT_EQ(AppTheme::color("list", 0), 0x111111u);
    EXPECT_EQ(AppTheme::color("list", 1), 0u) << "unreadable entry";
    EXPECT_EQ(AppTheme::color("list", 2), 0u) << "past the end";
    EXPECT_EQ(AppTheme::color("hex", 0), 0u) << "not a list";
    EXPECT_EQ(AppTheme::color("missing", 0), 0u);
}

TEST_F(AppThemeTest, BuiltInColoursAsNumbers)
{
    EXPECT_EQ(AppTheme::color(ColorName::primary), 12398113u);
    // 1447446 is 0x161616, the near-black that the label and stage checks below expect.
    EXPECT_EQ(AppTheme::color(ColorName::black), 1447446u);
    EXPECT_EQ(AppTheme::color(ColorName::news_status, 2), 0xbe1522u);
    EXPECT_EQ(AppTheme::color(ColorName::statusbar_font), 0u) << "not greater than 0: the dark status bar";
}

namespace {

// A stage for the theme to colour, and the theme built on it.
class AppThemeBuildTest : public AppThemeTest
{
protected:
    // As a member it is up before a theme in the test body is built, and it outlives that theme.
    testkit::OffscreenStage screen;

    // A built-in bundle with another colour table and version: what a download brings.
    static common::ThemeLoaderModel bundle(const QJsonObject& colors, int version)
    {
        // Picture, atlas description and background are the built-in ones, so a difference a test
        // sees comes from the colours or the version it passed.
        common::ThemeLoaderModel model;
        model.theme = QJsonObject{{"colors", colors}};
        model.version = version;
        model.bitmap = app::BuiltInAssets::atlasPicture();
        model.xml = app::BuiltInAssets::atlasDescription();
        model.background = app::BuiltInAssets::background();
        return model;
    }

    // A label styled by the live theme.
    platform::Label* styledLabel(const QString& styleName)
    {
        auto* label = new platform::Label(QStringLiteral("Text"));
        // A null name means a label without a style name. An empty but non-null string would still
        // be set. The name goes in before the label is placed and validated, so it is there when
        // the label's style is worked out.
        if (!styleName.isNull())
            label->setStyleName(styleName);
        screen.add(label);
        screen.validate();
        return label;
    }
};

} // namespace

TEST_F(AppThemeBuildTest, ABundleReplacesTheTableWholeAndSetsItsVersion)
{
    // A copy of the built-in table with one key taken out. If the bundle were merged over the
    // built-in colours, price would still be found.
    QJsonObject colors = app::AppJson::data().value("colors").toObject();
    colors.remove(ColorName::price);
    AppTheme theme(bundle(colors, 30));
    EXPECT_EQ(AppTheme::version(), 30) << "lower than the built-in one, and taken all the same";
    EXPECT_EQ(AppTheme::color(ColorName::price), 0u);
    EXPECT_EQ(styledLabel(AppTheme::STYLE_LABEL_REGULAR_PRICE)->textFormat().color, 0u)
        << "price labels go black";
    // Other labels keep their colour, so the missing key touches just the styles that use it.
    EXPECT_EQ(styledLabel(AppTheme::STYLE_LABEL_REGULAR)->textFormat().color, 0x161616u);
}

TEST_F(AppThemeBuildTest, ABundleWithoutAColourTableLeavesEveryColourBlack)
{
    common::ThemeLoaderModel model = bundle({}, 40);
    // Here the colors key itself is absent, not merely empty, and the result is an empty table
    // with no fallback to the built-in one.
    model.theme = QJsonObject{{"translates", QJsonObject()}};
    AppTheme theme(model);
    EXPECT_TRUE(AppTheme::colors().isEmpty());
    // AppTheme::colors() is the static table and hides the base class's function of the same name,
    // so the kit's colours need the qualified call.
    EXPECT_EQ(theme.BaseTheme::colors().primary, 0u);
    EXPECT_EQ(screen.stage().color(), QColor(Qt::black));
}

TEST_F(AppThemeBuildTest, TheBuiltInThemeKeepsTheClassLevelState)
{
    // A theme built without a bundle does not write the version, so the 77 set beforehand
    // survives. A bundle does set it, as the test with version 30 shows.
    AppTheme::setVersion(77);
    AppTheme theme;
    EXPECT_EQ(AppTheme::version(), 77);
    EXPECT_EQ(AppTheme::colors(), app::AppJson::data().value("colors").toObject());
    EXPECT_EQ(AppTheme::atlasXml(), app::BuiltInAssets::atlasDescription());
    EXPECT_EQ(AppTheme::atlasBitmapData().size(), app::BuiltInAssets::atlasPicture().size());
}

TEST_F(AppThemeBuildTest, SizesFieldsAndStageAfterConstruction)
{
    // HEIGHT is static and may hold 40 from a theme built earlier. Zeroing it proves that this
    // constructor sets it.
    common::Input::HEIGHT = 0;
    AppTheme theme;
    const platform::BaseTheme::FontSizes& sizes = theme.fontSizes();
    // Theme sizes and kit formats are separate scales: they agree on 14 and 20 and differ at both
    // ends, 11 and 32 here against 10 and 25 below.
    EXPECT_EQ((std::array{sizes.small, sizes.regular, sizes.large, sizes.extraLarge}),
              (std::array{11, 14, 20, 32}));
    const platform::KitTextFormats& kit = theme.textFormats();
    EXPECT_EQ(
        (std::array{kit.smallDarkUI.size, kit.darkUI.size, kit.largeDarkUI.size, kit.extraLargeDarkUI.size}),
        (std::array{10, 14, 20, 25}));
    EXPECT_EQ(common::Input::HEIGHT, 40);
    EXPECT_EQ(screen.stage().color(), QColor(0x161616)) << "the table's black, not the kit's background";
    EXPECT_EQ((std::array{theme.smallPadding(), theme.regularPadding(), theme.smallerControlSize(),
                          theme.controlSize(), theme.largeControlSize(), theme.headerSize()}),
              (std::array{10, 20, 37, 39, 50, 50}));
}

TEST_F(AppThemeBuildTest, KitColoursComeFromTheirKeys)
{
    // Each key its own colour, so that a mix-up shows.
    QJsonObject colors;
    const QString keys[] = {ColorName::white,        ColorName::gray_light,   ColorName::gray,
                            ColorName::gray_dark,    ColorName::black,        ColorName::primary_light,
                            ColorName::primary,      ColorName::primary_dark, ColorName::accent,
                            ColorName::accent_light, ColorName::accent_dark};
    // A key's colour is its place in the list counted from 1: white gets 0x000001, gray 0x000003
    // and accent_dark 0x00000b. The numbers expected below are these places.
    for (int i = 0; i < 11; ++i)
        colors.insert(keys[i], QStringLiteral("0x0000%1").arg(i + 1, 2, 16, QLatin1Char('0')));
    AppTheme theme(bundle(colors, 40));
    const platform::KitColors& kit = theme.BaseTheme::colors();
    EXPECT_EQ(kit.lightUI, 1u);
    EXPECT_EQ(kit.backgroundLight, 2u);
    // gray_light feeds two kit colours, so 2 is expected twice.
    EXPECT_EQ(kit.lightUIDisabled, 2u);
    EXPECT_EQ(kit.darkUI, 3u);
    EXPECT_EQ(kit.darkUIDisabled, 4u);
    EXPECT_EQ(kit.extraDarkUI, 5u);
    EXPECT_EQ(kit.primaryLight, 6u);
    EXPECT_EQ(kit.primary, 7u);
    EXPECT_EQ(kit.primaryDark, 8u);
    EXPECT_EQ(kit.accent, 9u) << "the kit's main accent is the table's accent";
    EXPECT_EQ(kit.accentLight, 10u);
    EXPECT_EQ(theme.textFormats().disabledPrimary.color, 6u) << "formats are built from these colours";
}

TEST_F(AppThemeBuildTest, TexturesOfTheBuildGoToAssetsTheRipplesAndTheTabUnderline)
{
    AppTheme theme;
    EXPECT_EQ(app::Assets::logoTexture.texture(), theme.atlas().texture("logo"));
    EXPECT_EQ(app::Assets::backgroundTexture().size(), QSizeF(720, 1280));
    EXPECT_EQ(theme.ripples().pictures().base, theme.atlas().texture("radial-effect-light"));
    EXPECT_EQ(app::TabBarSelectionAnimationManager::tabBorderTexture(), theme.atlas().texture("tab-border"));
    EXPECT_EQ(app::TabBarSelectionAnimationManager::borderScale9Grid(), QRectF(1, 1, 1, 1));
    EXPECT_EQ(theme.atlas().texture("logo").scale(), 2);
}

TEST_F(AppThemeBuildTest, ASwapBuildsFontsAnewFromTheNewTable)
{
    auto first = std::make_unique<AppTheme>();
    EXPECT_EQ(styledLabel(AppTheme::STYLE_LABEL_REGULAR_PRIMARY)->textFormat().color, 0xbd2e21u);

    // The old theme lets go before the new one is built. dispose() gives the control classes their
    // earlier style providers back, so the next theme starts from those and not from its
    // predecessor's.
    first->dispose();
    AppTheme second(testkit::loadDownloadedTheme("theme-blue"));
    EXPECT_EQ(AppTheme::version(), 45);
    // The same style name now gives the new table's colour, so no font made for the first theme is
    // reused.
    EXPECT_EQ(styledLabel(AppTheme::STYLE_LABEL_REGULAR_PRIMARY)->textFormat().color, 0x1565c0u);
    EXPECT_EQ(app::Assets::logoTexture.texture(), second.atlas().texture("logo")) << "the new atlas's logo";
}

TEST_F(AppThemeBuildTest, DestroyingADisposedThemeLeavesItsSuccessorInPlace)
{
    auto first = std::make_unique<AppTheme>();
    first->dispose();
    AppTheme second(testkit::loadDownloadedTheme("theme-blue"));
    const platform::TextFormat defaults = platform::ToolkitDefaults::textFormat();
    // The destructor runs while the second theme is live. If it repeated the work of dispose(), it
    // would take away the defaults and the tab underline that now belong to the successor.
    first.reset();
    EXPECT_EQ(platform::ToolkitDefaults::textFormat(), defaults);
    EXPECT_FALSE(app::TabBarSelectionAnimationManager::tabBorderTexture().isNull());
    EXPECT_EQ(styledLabel(AppTheme::STYLE_LABEL_TITLE)->textFormat().color, 0x1b2430u) << "still styled";
}

TEST_F(AppThemeBuildTest, DisposeGivesTheClassesTheirProvidersBack)
{
    // Taken before any theme exists in this test, as the value that dispose() has to restore.
    const platform::StyleProviderSlot before = platform::Label::globalStyleProvider();
    {
        // The inner block ends the theme's life early, so the last two checks see what is left
        // after both dispose() and the destructor.
        AppTheme theme;
        EXPECT_NE(platform::Label::globalStyleProvider(), before);
        theme.dispose();
        EXPECT_EQ(platform::Label::globalStyleProvider(), before);
        EXPECT_TRUE(app::TabBarSelectionAnimationManager::tabBorderTexture().isNull());
    }
    EXPECT_EQ(AppTheme::color(ColorName::primary), 0xbd2e21u) << "dispose leaves the colours";
    EXPECT_FALSE(app::Assets::logoTexture->isNull()) << "and Assets";
}
