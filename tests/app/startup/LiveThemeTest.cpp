/*
 * Checks that the status bar follows the theme's colour table on both platforms: on Android it
 * takes a background colour, on iOS a light or default style. For every row the colours are set
 * first, then a bar is made for each platform and styled.
 */
#include "app/startup/LiveTheme.h"

#include "common/utils/Device.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/StatusBar.h"
#include "support/OffscreenStage.h"
#include "theme/AppTheme.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using app::AppTheme;
using app::LiveTheme;
using platform::DeviceProfile;
using platform::StatusBar;

namespace {

class LiveThemeTest : public testing::Test
{
protected:
    void TearDown() override
    {
        AppTheme::reset();
        DeviceProfile::reset();
        common::Device::reset();
    }

    void runAs(DeviceProfile::Kind kind)
    {
        // The device is reset after the profile changes, so nothing it held for the previous
        // platform is used for the next.
        DeviceProfile::set(kind);
        common::Device::reset();
    }

    testkit::OffscreenStage stage;
};

TEST_F(LiveThemeTest, TheStatusBarReadsTheColourTableAndAMissingKeyGivesBlack)
{
    // Only the font colour decides the iOS style. Black or a missing key gives the default, while
    // 0x010101, barely off black, already gives light.
    const struct
    {
        QJsonObject colors;
        QColor android;
        StatusBar::Style ios;
    } rows[] = {
        {{{"color_statusbar", "0x0d47a1"}, {"color_statusbar_font", "0xffffff"}},
         QColor(0x0d, 0x47, 0xa1),
         StatusBar::Style::Light},
        {{{"color_statusbar", "0x000000"}, {"color_statusbar_font", "0x000000"}},
         Qt::black,
         StatusBar::Style::Default},
        {{{"color_statusbar_font", "0x010101"}}, Qt::black, StatusBar::Style::Light},
        {{}, Qt::black, StatusBar::Style::Default},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QJsonDocument(row.colors).toJson(QJsonDocument::Compact).toStdString());
        AppTheme::setColors(row.colors);
        {
            runAs(DeviceProfile::Kind::Android);
            StatusBar android(&stage.view(), StatusBar::Kind::Android);
            // Starts white, a colour no row expects, so a call that changed nothing would fail.
            android.setColor("#ffffff");
            LiveTheme::styleStatusBar();
            EXPECT_EQ(android.color(), row.android);
        }
        runAs(DeviceProfile::Kind::Ios);
        StatusBar ios(&stage.view(), StatusBar::Kind::Ios);
        // Starts with the opposite of the expected style, for the same reason.
        ios.setStyle(row.ios == StatusBar::Style::Light ? StatusBar::Style::Default : StatusBar::Style::Light,
                     false);
        LiveTheme::styleStatusBar();
        EXPECT_EQ(ios.style(), row.ios);
    }
}

} // namespace
