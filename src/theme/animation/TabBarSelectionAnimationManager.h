#pragma once

#include "platform/engine/Texture.h"
#include "theme/AppThemeStyleNames.h"

#include <QRectF>

#include <optional>

namespace platform {
class Image;
class TabBar;
} // namespace platform

namespace app {

// The underline that marks the selected tab of a tab bar and slides to a newly selected one.
// It is an image named "selectionBorder", the bar's topmost child, 3 high, as wide as the
// selected tab and at its x; it runs along the bar's bottom (y = height - 2) on a bar styled
// "style-tabbar-top" and along its top otherwise.
class TabBarSelectionAnimationManager
{
public:
    TabBarSelectionAnimationManager() = delete;

    static inline const QString BORDER_NAME = QStringLiteral("selectionBorder");
    static inline const QString& STYLE_TABBAR_TOP = AppThemeStyleNames::STYLE_TABBAR_TOP;
    static constexpr qreal BORDER_HEIGHT = 3;
    static constexpr double PLACE_DELAY = 0.05;
    static constexpr double SLIDE_DURATION = 0.25;

    // The underline's picture and grid; the theme sets them while it builds its textures.
    static platform::Texture& tabBorderTexture();
    static std::optional<QRectF>& borderScale9Grid();

    // Attaches the underline to the bar: placed 0.05 s after the bar is complete (or, for a
    // bar that has one already, 0.05 s after this call) and again 0.05 s after each resize.
    static void add(platform::TabBar* tabBar);
    // Forgets the texture and the frame clock; attached bars stop sliding until the next add.
    static void dispose();

private:
    static void onTabBarChanged(platform::TabBar* tabBar);
    static void addSelectionBorder(platform::TabBar* tabBar, platform::Image* border);
    static void positionSelectionBorder(platform::TabBar* tabBar, platform::Image* border);
    static void placeLater(platform::TabBar* tabBar);
    static platform::Image* borderOf(const platform::TabBar* tabBar);

    static bool sHoldsClock;
};

} // namespace app
