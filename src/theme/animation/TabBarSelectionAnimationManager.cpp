/*
 * Draws and moves the line that marks a tab bar's selected tab. The add call only hooks listeners;
 * the border is made or refreshed later, when placeLater's delay ends and addSelectionBorder runs,
 * and a change of selection tweens it in onTabBarChanged. No list of bars is kept: the border is
 * found by its name among the bar's children. The texture, grid and clock flag are shared by all
 * bars.
 */
#include "theme/animation/TabBarSelectionAnimationManager.h"

#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/ToggleButton.h"

namespace app {

using platform::Event;
using platform::Image;
using platform::TabBar;

platform::Texture& TabBarSelectionAnimationManager::tabBorderTexture()
{
    // Made on first use: a picture cannot exist before the application.
    static platform::Texture texture;
    return texture;
}

std::optional<QRectF>& TabBarSelectionAnimationManager::borderScale9Grid()
{
    static std::optional<QRectF> grid;
    return grid;
}

// Set by add and cleared by dispose; while it is false a selection change starts no tween.
bool TabBarSelectionAnimationManager::sHoldsClock = false;

void TabBarSelectionAnimationManager::add(TabBar* tabBar)
{
    if (!tabBar)
        return;
    sHoldsClock = true;
    tabBar->addEventListener(Event::CHANGE, tabBar, [tabBar](Event&) { onTabBarChanged(tabBar); });
    if (borderOf(tabBar)) {
        placeLater(tabBar);
        return;
    }
    // The listeners of one bar share this context, so the creation listener can be taken off alone.
    auto* creation = new QObject(tabBar);
    tabBar->addEventListener(Event::CREATION_COMPLETE, creation, [tabBar, creation](Event&) {
        tabBar->removeEventListeners(Event::CREATION_COMPLETE, creation);
        creation->deleteLater();
        placeLater(tabBar);
        // Hooked only now, so that resizes before the bar is complete place nothing.
        tabBar->addEventListener(Event::RESIZE, tabBar, [tabBar](Event&) {
            if (tabBar->numChildren() > 1)
                placeLater(tabBar);
        });
    });
}

void TabBarSelectionAnimationManager::dispose()
{
    tabBorderTexture() = platform::Texture();
    sHoldsClock = false;
}

void TabBarSelectionAnimationManager::placeLater(TabBar* tabBar)
{
    // The border is looked up when the delay ends, not now. If two calls are waiting, the second
    // finds the border that the first made instead of making another.
    platform::DelayedCall::after(tabBar, PLACE_DELAY,
                                 [tabBar] { addSelectionBorder(tabBar, borderOf(tabBar)); });
}

Image* TabBarSelectionAnimationManager::borderOf(const TabBar* tabBar)
{
    return qobject_cast<Image*>(tabBar->childByName(BORDER_NAME));
}

void TabBarSelectionAnimationManager::addSelectionBorder(TabBar* tabBar, Image* border)
{
    // An existing border keeps the texture and grid it was created with; only position, size and
    // stacking are refreshed.
    if (!border) {
        border = new Image(tabBorderTexture());
        border->setScale9Grid(borderScale9Grid());
        border->setTouchable(false);
        border->setIncludeInLayout(false);
    }
    positionSelectionBorder(tabBar, border);
    border->setName(BORDER_NAME);
    border->setHeight(BORDER_HEIGHT);
    tabBar->addRawChildAt(border, tabBar->numRawChildren());
    if (const platform::ToggleButton* tab = tabBar->tabAt(tabBar->selectedIndex())) {
        border->setX(tab->x());
        border->setWidth(tab->width());
    }
}

void TabBarSelectionAnimationManager::positionSelectionBorder(TabBar* tabBar, Image* border)
{
    // A top-styled bar 50 high gets y = 48; other bars get 0.
    border->setY(tabBar->hasStyleName(STYLE_TABBAR_TOP) ? tabBar->height() - 2 : 0);
}

void TabBarSelectionAnimationManager::onTabBarChanged(TabBar* tabBar)
{
    const platform::ToggleButton* tab = tabBar->tabAt(tabBar->selectedIndex());
    Image* border = borderOf(tabBar);
    // A change before the first placement finds no border and is dropped; the placement then reads
    // the selection of that moment.
    if (!tab || !border || !sHoldsClock)
        return;
    platform::Tween::to(border, SLIDE_DURATION, {{"x", tab->x()}, {"width", tab->width()}},
                        {.easing = QEasingCurve::OutCubic});
}

} // namespace app
