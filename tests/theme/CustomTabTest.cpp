/*
 * Puts a top and a bottom tab bar on an offscreen stage and checks the colour and scale their tabs
 * give to icons. Both bars come from one template that differs only in the tab class its factory
 * makes. The first tab is expected to start selected, and a tap then moves the selection.
 */
#include "platform/engine/Image.h"
#include "platform/toolkit/TabBar.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"
#include "theme/CustomBottomTab.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using app::AppTheme;
using app::ColorName;

namespace {

Texture icon()
{
    // 24 pixels at scale 2 make an icon of 12 points.
    QImage white(24, 24, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    return Texture::fromImage(white, 2);
}

QRgb iconColour(const TabBar* bar, int index)
{
    // The default icon has to be an Image, since the cast gives null for any other type.
    return qobject_cast<Image*>(bar->tabAt(index)->defaultIcon())->color();
}

template <class Tab> TabBar* iconBar(testkit::OffscreenStage& screen)
{
    auto* bar = new TabBar;
    bar->setTabFactory([] { return new Tab; });
    bar->setDataProvider({QVariantMap{{"icon", QVariant::fromValue(icon())}},
                          QVariantMap{{"icon", QVariant::fromValue(icon())}}});
    bar->setSize(360, 40);
    screen.add(bar);
    // Validated before returning, because the test reads the tabs and their icons at once.
    screen.validate();
    return bar;
}

} // namespace

TEST(CustomTab, IconsTakeTheTabColoursBySelectionAndShowAtThreeQuarters)
{
    AppTheme::reset();
    testkit::OffscreenStage screen;
    TabBar* top = iconBar<app::CustomTab>(screen);
    TabBar* bottom = iconBar<app::CustomBottomTab>(screen);

    EXPECT_EQ(iconColour(top, 0), AppTheme::color(ColorName::tabbar_font_selected));
    EXPECT_EQ(iconColour(top, 1), AppTheme::color(ColorName::tabbar_font));
    EXPECT_EQ(iconColour(bottom, 0), AppTheme::color(ColorName::tabbar_bottom_font_selected));
    EXPECT_EQ(iconColour(bottom, 1), AppTheme::color(ColorName::tabbar_bottom_font));
    EXPECT_EQ(bottom->tabAt(1)->defaultIcon()->scaleX(), 0.75);
    EXPECT_EQ(bottom->tabAt(1)->defaultIcon()->scaleY(), 0.75);

    testkit::tap(bottom->tabAt(1));
    // The tab that lost the selection must go back to the plain colour, not just the new one light
    // up.
    EXPECT_EQ(iconColour(bottom, 0), AppTheme::color(ColorName::tabbar_bottom_font));
    EXPECT_EQ(iconColour(bottom, 1), AppTheme::color(ColorName::tabbar_bottom_font_selected));
}
